#!/usr/bin/env bash
# The long soak: N bot missions (default 1000) with seeded random input, under ASan+UBSan.
# --jobs J shares the missions over J processes in blocks of 5; each shard plays its own seeds
# (the blocks a single run would play at those places) on its own store, from a copy of the test
# binary, so a rebuild during the run changes nothing.
#   scripts/soak.sh [N] [--jobs J]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/shards.sh
missions=1000
jobs=1
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    [0-9]*) missions=$1; shift ;;
    *) echo "usage: scripts/soak.sh [N] [--jobs J]" >&2; exit 2 ;;
  esac
done
[ "$jobs" -ge 1 ] 2>/dev/null || { echo "scripts/soak.sh: --jobs must be at least 1" >&2; exit 2; }
cmake --preset asan >/dev/null
cmake --build --preset asan -j "${JOBS:-$(nproc)}" --target reliability_tests
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp build/asan/tests/reliability/reliability_tests "$tmp/"
block=5
blocks=$(( (missions + block - 1) / block ))
pids=()
firstBlock=0
for ((i = 0; i < jobs; i++)); do
  mine=$(( blocks / jobs + (i < blocks % jobs ? 1 : 0) ))
  share=$(( mine * block ))
  last=$(( missions - firstBlock * block ))
  [ "$share" -le "$last" ] || share=$last
  mkdir -p "$tmp/shard$i"
  TMPDIR=$tmp/shard$i SALVO_CONTENT="$PWD/content" SALVO_SOAK_MISSIONS=$share SALVO_SOAK_FIRST_BLOCK=$firstBlock \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$tmp/reliability_tests" --gtest_filter='Soak.*' >"$tmp/shard$i.log" 2>"$tmp/shard$i.err" &
  pids+=($!)
  firstBlock=$(( firstBlock + mine ))
done
wait_shards "$tmp" "${pids[@]}"
