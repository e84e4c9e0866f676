#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture of the running program: starts the built
# program on a virtual X display (Xvfb), captures its window once the first frame is up and
# closes it. Build first (scripts/build.sh build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mkdir -p docs
xvfb-run -a -s "-screen 0 1280x1024x24" \
  python3 scripts/veltraceWindow.py capture build/source/app/veltrace build/tests/app/closeWindow docs/screenshot.png
echo "Wrote docs/screenshot.png"
