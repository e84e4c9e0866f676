#!/usr/bin/env bash
# Configures and builds one build folder with any cmake options, e.g.
#   scripts/build.sh build-debug -DCMAKE_BUILD_TYPE=Debug
# The usual builds have presets instead: cmake --preset default && cmake --build --preset default
# (also asan-ubsan and tsan). CMAKE_BUILD_PARALLEL_LEVEL sets the number of compile jobs.
set -euo pipefail
if (($# == 0)); then
  echo "usage: scripts/build.sh DIR [cmake options...]" >&2
  echo "Configures the build folder DIR with the given options and builds it." >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S "$root" -B "$root/$dir" "$@" >/dev/null
cmake --build "$root/$dir"
