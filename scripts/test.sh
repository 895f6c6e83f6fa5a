#!/usr/bin/env bash
# Sets everything up, then builds and runs every test: the default build, the ASan+UBSan build
# and the ThreadSanitizer build of the tests that cross threads.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
for preset in default asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# ThreadSanitizer: only the test binaries whose tests cross threads (listed one per line).
if [ -s scripts/tsan-targets.txt ]; then
  cmake --preset tsan >/dev/null
  while read -r target; do
    [ -n "$target" ] || continue
    cmake --build --preset tsan -j "$jobs" --target "$target"
    ctest --preset tsan -j "$jobs" -L "^${target}\$" --no-tests=error
  done < scripts/tsan-targets.txt
fi
