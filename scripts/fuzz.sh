#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, ASan+UBSan) and runs each for SECONDS
# (default 60) on a copy of its seed corpus. A crash stops the run and leaves its input in
# build/fuzz/crashes/<target>/; keep it under tests/fuzz/regressions/<target>/ once fixed, so
# every ctest run replays it. Prints each target's executions.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${JOBS:-$(nproc)}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
out=build/fuzz/run
status=0
total=0
for exe in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name=${exe##*/fuzz_}
  corpus=$out/corpus/$name
  crashes=build/fuzz/crashes/$name
  mkdir -p "$corpus" "$crashes"
  cp -n tests/fuzz/corpus/$name/* "$corpus"/ 2>/dev/null || true
  log=$out/$name.log
  if SALVO_CONTENT="$PWD/content" "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1; then
    result=ok
  else
    result="CRASH (see $log, input in $crashes/)"
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  total=$((total + ${runs:-0}))
  printf 'fuzz %-14s %8s executions in %ss: %s\n' "$name" "${runs:-?}" "$seconds" "$result"
done
printf 'fuzz: %d executions in all\n' "$total"
exit $status
