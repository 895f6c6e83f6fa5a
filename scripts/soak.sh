#!/usr/bin/env bash
# The long soak: N bot missions (default 1000) with seeded random input, under ASan+UBSan.
#   scripts/soak.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
missions=${1:-1000}
cmake --preset asan >/dev/null
cmake --build --preset asan -j "${JOBS:-$(nproc)}" --target reliability_tests
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp SALVO_CONTENT="$PWD/content" SALVO_SOAK_MISSIONS=$missions \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build/asan/tests/reliability/reliability_tests --gtest_filter='Soak.*' 2>/dev/null | grep -v '^error: \|^warning: '
