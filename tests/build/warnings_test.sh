#!/usr/bin/env bash
# Warnings are errors only where asked: a plain optimised build leaves them warnings (a
# compiler's new or false warnings must not stop a user's build); SALVO_WERROR=ON, as every
# preset sets it, makes them errors.
set -u
src="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
flags_of() {  # the compile command of one of our own sources in a configured build
  grep -m1 '"command".*src/engine/prefs.cpp' "$1/compile_commands.json"
}

cmake -S "$src" -B "$dir/plain" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSALVO_BENCH=OFF >"$dir/log" 2>&1 ||
  fail "plain configure: $(cat "$dir/log")"
line=$(flags_of "$dir/plain")
[ -n "$line" ] || fail "no compile command for src/engine/prefs.cpp"
grep -q -- "-Wall" <<<"$line" || fail "a plain build lost its warnings: $line"
grep -q -- "-Werror" <<<"$line" && fail "a plain build makes warnings errors: $line"

cmake -S "$src" -B "$dir/strict" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSALVO_BENCH=OFF -DSALVO_WERROR=ON \
  >"$dir/log" 2>&1 || fail "strict configure: $(cat "$dir/log")"
grep -q -- "-Werror" <<<"$(flags_of "$dir/strict")" || fail "SALVO_WERROR=ON does not make warnings errors"
grep -q '"SALVO_WERROR": "ON"' "$src/CMakePresets.json" || fail "the presets do not set SALVO_WERROR"
echo "build: warnings are errors in the presets only"
