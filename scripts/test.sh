#!/usr/bin/env bash
# Builds everything and runs every test and check: the code style, the concurrent tests (label
# 'threads') under ThreadSanitizer, every test under AddressSanitizer with
# UndefinedBehaviorSanitizer, every test of the normal build, and installs of the normal build
# into a temporary folder under two prefixes, whose desktop entries must name the installed
# program and whose program must start on a virtual display. The builds are the CMake presets
# tsan, asan-ubsan and default, each in its own folder; the script stops at the first failure.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL set the number of compile jobs and of tests
# run at once (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

echo "== Code style: clang-format --dry-run -Werror on every C and C++ source"
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

for preset in tsan asan-ubsan default; do
  echo "== Preset $preset: build and test"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

echo "== Install into a temporary DESTDIR and start the installed program on a virtual display"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# Installs under the prefix $1 and checks that the desktop entry is the template with the Exec
# line $2, which must name that prefix's program by its full path.
checkInstall() {
  local prefix=$1 exec=$2
  DESTDIR=$stage cmake --install build --prefix "$prefix" >/dev/null
  local program=$stage$prefix/bin/veltrace entry=$stage$prefix/share/applications/veltrace.desktop
  if [ ! -f "$program" ] || [ ! -x "$program" ] || [ ! -f "$entry" ]; then
    echo "Not installed under $prefix: bin/veltrace or share/applications/veltrace.desktop" >&2
    exit 1
  fi
  if [ "$(grep '^Exec=' "$entry")" != "Exec=$exec" ] ||
    ! diff <(grep -v '^Exec=' resources/veltrace.desktop.in) <(grep -v '^Exec=' "$entry"); then
    echo "The desktop entry installed under $prefix is not the template with Exec=$exec" >&2
    exit 1
  fi
}
# The default prefix, and one whose space and quotes Exec must quote and escape.
checkInstall /usr/local /usr/local/bin/veltrace
checkInstall '/opt/Veltrace "2"' '"/opt/Veltrace \\"2\\"/bin/veltrace"'
# Start the program that the default prefix's entry names.
program=$stage$(sed -n 's/^Exec=//p' "$stage/usr/local/share/applications/veltrace.desktop")
python3 scripts/veltraceWindow.py capture --virtual-display "$program" build/tools/closeWindow "$stage/start-up.png"
echo "Installed under /usr/local and under /opt/Veltrace \"2\": each desktop entry names its own" \
  "bin/veltrace, and the program started and closed."
