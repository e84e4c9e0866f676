#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture of the running program: starts the built
# program on a virtual X display (Xvfb), captures its window once the first frame is up and
# closes it. Build the program and its window closer first: scripts/run.sh without a display
# does, or cmake --build build --target veltrace closeWindow.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mkdir -p docs
python3 scripts/veltraceWindow.py capture --virtual-display build/source/app/veltrace build/tools/closeWindow docs/screenshot.png
echo "Wrote docs/screenshot.png"
