#!/usr/bin/env bash
# Builds Veltrace and runs it. Without a display (neither $DISPLAY nor $WAYLAND_DISPLAY set) the
# program runs on a virtual X display (Xvfb) instead: it is started, captured once its first frame
# is up, and closed again; the screenshot's path is printed.
#
# Only the program is built (in build/, program build/source/app/veltrace), with the helper
# that closes its window when there is no display. A build folder made here has the tests and
# benchmarks turned off; scripts/test.sh or `cmake --preset default` turns them on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh run

options=()
if [ ! -f build/CMakeCache.txt ]; then
  options=(-DBUILD_TESTING=OFF -DVELTRACE_BUILD_BENCH=OFF)
fi
# An X display or a Wayland one: the program shows its window there.
display=
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then display=yes; fi
targets=(veltrace)
if [ -z "$display" ]; then targets+=(closeWindow); fi
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S . -B build "${options[@]}" >/dev/null
cmake --build build --target "${targets[@]}"
program=build/source/app/veltrace

if [ -n "$display" ]; then
  exec "$program" "$@"
fi

screenshot=$root/out/veltrace-run.png
mkdir -p "$root/out"
echo "No display (\$DISPLAY and \$WAYLAND_DISPLAY unset): running Veltrace on a virtual X display (Xvfb)."
status=0
python3 scripts/veltraceWindow.py capture --virtual-display "$program" build/tools/closeWindow "$screenshot" || status=$?
echo "Screenshot of the running program: $screenshot"
echo "Veltrace ended with status $status."
exit "$status"
