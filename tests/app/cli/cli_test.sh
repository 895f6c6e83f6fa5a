#!/usr/bin/env bash
# The salvo command as a user types it: play on a fresh store, then read and write the store.
set -u
salvo="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
store="$dir/prefs.sqlite"
fail() { echo "FAIL: $*"; exit 1; }

"$salvo" play --store "$store" --seed 3 --missions 0 >"$dir/out" 2>&1 || fail "play exited $?: $(cat "$dir/out")"
"$salvo" prefs dump --store "$store" >"$dir/dump" || fail "dump exited $?"
grep -qx 'TotalCoins=1000' "$dir/dump" || fail "first-run coins missing: $(cat "$dir/dump")"
grep -qx 'Sensitivity=0.3' "$dir/dump" || fail "float not in shortest form"
[ "$(cut -d= -f1 "$dir/dump" | LC_ALL=C sort)" = "$(cut -d= -f1 "$dir/dump")" ] || fail "dump not sorted by key"

"$salvo" prefs set TotalCoins 250 --int --store "$store" || fail "set --int"
"$salvo" prefs set Sensitivity 0.45 --float --store "$store" || fail "set --float"
"$salvo" prefs dump --store "$store" | grep -qx 'TotalCoins=250' || fail "set value not stored"
"$salvo" prefs dump --store "$store" | grep -qx 'Sensitivity=0.45' || fail "float not stored"

"$salvo" prefs set TotalCoins lots --int --store "$store" 2>"$dir/err" && fail "bad int accepted"
grep -q "is not a 32-bit integer" "$dir/err" || fail "no clear message for a bad int"
"$salvo" prefs set TotalCoins 1 --store "$store" 2>/dev/null && fail "set without a kind accepted"
"$salvo" play --bogus 2>/dev/null && fail "unknown flag accepted"
"$salvo" play --help | grep -q "usage: salvo play" || fail "play --help"
"$salvo" prefs --help | grep -q "usage: salvo prefs" || fail "prefs --help"
echo "cli: all checks passed"
