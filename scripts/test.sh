#!/usr/bin/env bash
# Builds everything and runs every test and check: the code style, the concurrent tests (label
# 'threads') under ThreadSanitizer, every test under AddressSanitizer with
# UndefinedBehaviorSanitizer and every test of the normal build. The builds are the CMake presets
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
