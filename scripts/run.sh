#!/usr/bin/env bash
# Builds Veltrace and runs it. Without a display ($DISPLAY unset) the program runs on a
# virtual X display (Xvfb) instead: it is started, captured once its first frame is up, and
# closed again; the screenshot's path is printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh
scripts/build.sh build
program=build/source/app/veltrace
if [ ! -x "$program" ]; then
  echo "The Veltrace application is not built yet." >&2
  exit 1
fi

if [ -n "${DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

screenshot=$root/out/veltrace-run.png
mkdir -p "$root/out"
echo "No display (\$DISPLAY is not set): running Veltrace on a virtual X display (Xvfb)."
status=0
python3 scripts/veltraceWindow.py capture --virtual-display "$program" build/tests/app/closeWindow "$screenshot" || status=$?
echo "Screenshot of the running program: $screenshot"
echo "Veltrace ended with status $status."
exit "$status"
