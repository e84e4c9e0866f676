#!/usr/bin/env bash
# Builds everything and runs every test and check: the code style, the concurrent tests (label
# 'threads') under ThreadSanitizer, every test under AddressSanitizer with
# UndefinedBehaviorSanitizer, every test of the normal build, and an install of the normal build
# into a temporary folder, whose program must start on a virtual display. The builds are the
# CMake presets tsan, asan-ubsan and default, each in its own folder; the script stops at the
# first failure. CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL set the number of compile
# jobs and of tests run at once (default: one per core).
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
prefix=/usr/local
DESTDIR=$stage cmake --install build --prefix "$prefix" >/dev/null
program=$stage$prefix/bin/veltrace
entry=$stage$prefix/share/applications/veltrace.desktop
for file in "$program" "$entry"; do
  if [ ! -f "$file" ]; then
    echo "Not installed: ${file#"$stage"}" >&2
    exit 1
  fi
done
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
if [ -z "$command" ] || [ ! -f "$stage$prefix/bin/$command" ] || [ ! -x "$stage$prefix/bin/$command" ]; then
  echo "The desktop entry starts '$command', which is not the installed program" >&2
  exit 1
fi
python3 scripts/veltraceWindow.py capture --virtual-display "$program" build/tools/closeWindow "$stage/start-up.png"
echo "Installed $prefix/bin/veltrace and $prefix/share/applications/veltrace.desktop; the program started and closed."
