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
# dump only reads: a missing store is reported and nothing is created, a damaged one is left as it is
"$salvo" prefs dump --store "$dir/none/prefs.sqlite" >/dev/null 2>"$dir/err" && fail "dump of a missing store succeeded"
grep -q "there is no store here" "$dir/err" || fail "missing store not reported: $(cat "$dir/err")"
[ ! -e "$dir/none" ] || fail "dump created the store's folder"
printf 'not a store' >"$dir/damaged.sqlite"
"$salvo" prefs dump --store "$dir/damaged.sqlite" >/dev/null 2>"$dir/err" && fail "dump of a damaged store succeeded"
grep -q "not a readable preference store; nothing was changed" "$dir/err" || fail "damage not reported"
[ "$(cat "$dir/damaged.sqlite")" = "not a store" ] || fail "dump changed a damaged store"
[ "$(ls "$dir" | grep -c damaged)" = 1 ] || fail "dump moved the damaged store aside"
# a newline in a key cannot forge a line of the dump
"$salvo" prefs set $'x\nTotalCoins' 999999 --int --store "$store" || fail "set of an odd key"
"$salvo" prefs dump --store "$store" >"$dir/dump" || fail "dump exited $?"
[ "$(grep -c '^TotalCoins=' "$dir/dump")" = 1 ] || fail "a key forged a line: $(cat "$dir/dump")"
grep -qxF 'x\nTotalCoins=999999' "$dir/dump" || fail "escaped key missing: $(cat "$dir/dump")"
# set that stores nothing fails
"$salvo" prefs set TotalCoins 5 --int --store /proc/salvo-prefs.sqlite 2>/dev/null && fail "set on /proc succeeded"
"$salvo" prefs set TotalCoins 5 --int --store "$dir" 2>/dev/null && fail "set on a folder succeeded"
# two games on one store: while the first plays, a second game and a set are refused
shared="$dir/shared.sqlite"
"$salvo" play --store "$shared" --missions 1 --realtime --quiet >/dev/null 2>&1 &
first=$!
for _ in $(seq 200); do
  "$salvo" prefs dump --store "$shared" 2>/dev/null | grep -q '^FirstTime=1$' && break
  sleep 0.05
done
"$salvo" play --store "$shared" --missions 0 --quiet >/dev/null 2>"$dir/err" && fail "a second game on a store in use played"
grep -q "another game is playing on this store" "$dir/err" || fail "no clear message for a store in use: $(cat "$dir/err")"
"$salvo" prefs set TotalCoins 1 --int --store "$shared" 2>/dev/null && fail "set on a store in use succeeded"
kill "$first"
wait "$first" 2>/dev/null
echo "cli: all checks passed"
