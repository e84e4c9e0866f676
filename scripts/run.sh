#!/usr/bin/env bash
# Builds Veltrace and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh
scripts/build.sh build
if [ ! -x build/source/app/veltrace ]; then
  echo "The Veltrace application is not built yet." >&2
  exit 1
fi
exec build/source/app/veltrace "$@"
