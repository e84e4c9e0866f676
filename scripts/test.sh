#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the tests again under
# AddressSanitizer with UndefinedBehaviorSanitizer, then the concurrent tests under
# ThreadSanitizer. Each build has its own folder; the script stops at the first failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh

jobs=$(nproc)

echo "== ThreadSanitizer build (tests labelled 'threads')"
scripts/build.sh build-tsan -DVELTRACE_SANITIZE=thread -DVELTRACE_BUILD_BENCH=OFF
(cd build-tsan && ctest -L threads --output-on-failure -j "$jobs")

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
scripts/build.sh build-asan -DVELTRACE_SANITIZE=address,undefined -DVELTRACE_BUILD_BENCH=OFF
(cd build-asan && ctest --output-on-failure -j "$jobs")

echo "== Normal build"
scripts/build.sh build -DBUILD_TESTING=ON -DVELTRACE_BUILD_BENCH=ON
(cd build && ctest --output-on-failure -j "$jobs")
