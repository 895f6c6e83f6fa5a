#!/usr/bin/env bash
# The long variant of the crash suite: the salvo binary killed N times at random moments
# (default 1000), restarted on the same store and checked after every kill. --jobs J shares the
# kills over J processes, each with its own seed of kill moments and its own folder; shard 0 also
# runs the kills inside the commit. The shards run a copy of the built binaries, so a rebuild during
# the run changes nothing.
#   scripts/reliability.sh [--kills N] [--jobs J] [--preset default|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/shards.sh
kills=1000
jobs=1
preset=default
while [ $# -gt 0 ]; do
  case "$1" in
    --kills) kills=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --preset) preset=$2; shift 2 ;;
    *) echo "usage: scripts/reliability.sh [--kills N] [--jobs J] [--preset NAME]" >&2; exit 2 ;;
  esac
done
[ "$jobs" -ge 1 ] 2>/dev/null || { echo "scripts/reliability.sh: --jobs must be at least 1" >&2; exit 2; }
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-$(nproc)}" --target reliability_tests salvo
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin"
cp "build/$preset/app/salvo" "build/$preset/tests/reliability/reliability_tests" "$tmp/bin/"
pids=()
for ((i = 0; i < jobs; i++)); do
  share=$(( kills / jobs + (i < kills % jobs ? 1 : 0) ))
  filter='CrashAnywhere.*'
  [ "$i" -eq 0 ] || filter='CrashAnywhere.KilledAtRandom*'
  mkdir -p "$tmp/shard$i"
  TMPDIR=$tmp/shard$i SALVO_CONTENT="$PWD/content" SALVO_BINARY="$tmp/bin/salvo" \
    SALVO_RELIABILITY_KILLS=$share SALVO_RELIABILITY_SHARD=$i \
    "$tmp/bin/reliability_tests" --gtest_filter="$filter" >"$tmp/shard$i.log" 2>"$tmp/shard$i.err" &
  pids+=($!)
done
wait_shards "$tmp" "${pids[@]}"
