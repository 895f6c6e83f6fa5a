#!/usr/bin/env bash
# The long variant of the crash suite: the salvo binary killed N times at random moments
# (default 1000), restarted on the same store and checked after every kill.
#   scripts/reliability.sh [--kills N] [--preset default|asan]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=1000
preset=default
while [ $# -gt 0 ]; do
  case "$1" in
    --kills) kills=$2; shift 2 ;;
    --preset) preset=$2; shift 2 ;;
    *) echo "usage: scripts/reliability.sh [--kills N] [--preset NAME]" >&2; exit 2 ;;
  esac
done
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-$(nproc)}" --target reliability_tests salvo
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp SALVO_CONTENT="$PWD/content" SALVO_RELIABILITY_KILLS=$kills \
  "build/$preset/tests/reliability/reliability_tests" --gtest_filter='CrashAnywhere.*' 2>/dev/null | grep -v '^error: \|^warning: '
