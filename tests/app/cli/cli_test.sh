#!/usr/bin/env bash
# The salvo command as a user types it: a table of command lines with the exit status, a piece of
# the message and whether a store file exists afterwards; then play, dump and set on one store,
# and a run stopped by SIGINT.
set -u
salvo="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

mkdir empty-content a-folder
touch a-file
n=0
# check STATUS STORE MESSAGE [ENV=VALUE ...] -- ARGS...
#   STORE: "store" (the case's store file exists afterwards), "none" (it does not) or "-" (not
#   checked). ARGS may name the case's store as @STORE. A non-zero status before the game starts
#   prints no summary.
check() {
  local status="$1" store="$2" message="$3"
  shift 3
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  n=$((n + 1))
  local s="$dir/case$n/prefs.sqlite" args=()
  for a in "$@"; do args+=("${a//@STORE/$s}"); done
  env "${envs[@]}" "$salvo" "${args[@]}" >"$dir/out" 2>"$dir/err"
  local got=$?
  local what="salvo ${args[*]}"
  [ "$got" = "$status" ] || fail "$what: exit $got, wanted $status: $(cat "$dir/err")"
  grep -qF -- "$message" "$dir/out" "$dir/err" || fail "$what: no '$message' in: $(cat "$dir/out" "$dir/err")"
  case "$store" in
    store) [ -f "$s" ] || fail "$what: no store file" ;;
    none) [ ! -e "$s" ] || fail "$what: a store file was created" ;;
  esac
  if [ "$status" = 2 ] || [ "$status" = 3 ] || { [ "$status" = 4 ] && [ "$store" = none ]; }; then
    grep -q "^played " "$dir/out" && fail "$what: a summary of a run that never happened"
  fi
}

# Help and version go to standard output and touch no store.
check 0 none "Usage: salvo [OPTIONS] SUBCOMMAND" -- --help
check 0 none "salvo 0.1.0" -- --version
check 0 none "Usage: salvo play [OPTIONS]" -- play -h
check 0 none "2         the command line is wrong" -- play --help
check 0 none "Usage: salvo prefs [OPTIONS] SUBCOMMAND" -- prefs -h
check 0 none "Usage: salvo prefs dump" -- prefs dump -h
check 0 none "Usage: salvo prefs set [OPTIONS] KEY VALUE" -- prefs set --help

# The command line is wrong: status 2, nothing run, no store.
check 2 none "salvo: needs a command: play or prefs" --
check 2 none "unknown command 'bogus'" -- bogus
check 2 none "play: unknown option '-x'" -- play -x --store @STORE
check 2 none "play: unknown option '--bogus'" -- play --bogus --store @STORE
check 2 none "play: unexpected argument 'extra'" -- play extra --store @STORE
check 2 none "play: --store: needs a value, and '--quiet' is an option" -- play --store --quiet
check 2 none "play: --events: needs a value" -- play --store @STORE --events
check 2 none "play: --seed: needs a value, and '--level' is an option" -- play --store @STORE --seed --level 1
check 2 none "--level: needs a whole number from 1 to 45, not '0'" -- play --store @STORE --level 0
check 2 none "--level: needs a whole number from 1 to 45, not '46'" -- play --store @STORE --level 46
check 2 none "--level: needs a whole number from 1 to 45, not '2.5'" -- play --store @STORE --level 2.5
check 2 none "--seed: needs a whole number from 0 to 18446744073709551615, not '-1'" -- play --store @STORE --seed -1
check 2 none "--missions: needs a whole number from 0 to 1000000, not '99999999999'" -- play --store @STORE --missions 99999999999
check 2 none "--missions excludes --campaign" -- play --store @STORE --missions 2 --campaign
check 2 none "--frame-time: needs seconds from 0.001 to 0.1, not '0'" -- play --store @STORE --frame-time 0
check 2 none "--skill: needs low, default, high or a number from 0 to 1, not 'pro'" -- play --store @STORE --skill pro
check 2 none "--shader-level: needs a whole number from 0 to 1000, not '2000'" -- play --store @STORE --shader-level 2000
check 2 none "--memory-mb: needs a whole number from 0 to 1073741824, not 'lots'" -- play --store @STORE --memory-mb lots
check 2 none "--ads-fill: needs a share from 0 to 1, not '2'" -- play --store @STORE --ads-fill 2
check 2 none "--ads-latency: needs seconds 0 or more, not '-1'" -- play --store @STORE --ads-latency=-1
check 2 none "--rewarded-end: needs 'watched' or 'closed', not 'skipped'" -- play --store @STORE --rewarded-end skipped
check 2 none "--analytics-status: needs a whole number" -- play --store @STORE --analytics-status x
check 2 none "prefs: needs a command: dump or set" -- prefs
check 2 none "prefs: unknown command 'bogus'" -- prefs bogus
check 2 none "prefs dump: unexpected argument 'extra'" -- prefs dump extra --store @STORE
check 2 none "prefs dump: --store: needs a value" -- prefs dump --store
check 2 none "prefs set: VALUE is required" -- prefs set Key --int --store @STORE
check 2 none "prefs set: needs exactly one of --int, --float, --string" -- prefs set Key 1 --store @STORE
check 2 none "prefs set: needs exactly one of --int, --float, --string" -- prefs set Key 1 --int --float --store @STORE
check 2 none "prefs set: 'lots' is not a 32-bit integer" -- prefs set TotalCoins lots --int --store @STORE
check 2 none "prefs set: '3000000000' is not a 32-bit integer" -- prefs set TotalCoins 3000000000 --int --store @STORE
check 2 none "prefs set: 'nan' is not a finite number" -- prefs set Sensitivity nan --float --store @STORE
check 2 none "prefs set: 'inf' is not a finite number" -- prefs set Sensitivity inf --float --store @STORE
check 2 none "prefs set: '1e39' is not a finite number in the float range" -- prefs set Sensitivity 1e39 --float --store @STORE
check 2 none "prefs set: '-inf' is not a finite number" -- prefs set Sensitivity --float --store @STORE -- -inf
check 2 none "prefs set: unknown option '-inf' (a value that starts with '-' goes after '--')" -- prefs set Sensitivity -inf --float --store @STORE
[ -e "$dir/--quiet" ] && fail "a flag was taken as the store's name"

# The stored progress does not allow it: status 3, nothing run, no store.
check 3 none "play: mission 5 is not reached yet (missions 1 to 1 are)" -- play --store @STORE --level 5

# A file cannot be used: status 4.
check 4 none "play: cannot write the events file '$dir/none/e.jsonl'" -- play --store @STORE --events "$dir/none/e.jsonl"
check 4 none "is the preference store; writing it would destroy the progress" -- play --store @STORE --events @STORE
check 4 none "play: cannot write the analytics file" -- play --store @STORE --analytics-file "$dir/a-file/a.jsonl"
check 4 none "play: cannot read the game content" SALVO_CONTENT="$dir/empty-content" -- play --store @STORE
check 4 none "there is no store here" -- prefs dump --store @STORE
[ -e "$dir/case$n" ] && fail "prefs dump created the store's folder"
printf 'not a store' >"$dir/damaged.sqlite"
check 4 - "not a readable preference store; nothing was changed" -- prefs dump --store "$dir/damaged.sqlite"
[ "$(cat "$dir/damaged.sqlite")" = "not a store" ] || fail "dump changed a damaged store"
[ "$(ls "$dir" | grep -c damaged)" = 1 ] || fail "dump moved the damaged store aside"
if [ -w /dev/full ]; then
  check 4 store "play: cannot write the events file '/dev/full': No space left on device" -- play --store @STORE --missions 0 --events /dev/full
fi

# The store cannot be written: status 5, and the run says that nothing was saved.
check 5 - "play: nothing was saved: the preference store '$dir/a-folder' could not be written" -- play --store "$dir/a-folder" --missions 0
check 5 - "coins earned (not saved)" -- play --store "$dir/a-file/prefs.sqlite" --missions 0
check 5 - "prefs set: nothing was saved" -- prefs set TotalCoins 5 --int --store "$dir/a-folder"
if [ -d /proc/self ]; then
  check 5 - "prefs set: nothing was saved" -- prefs set TotalCoins 5 --int --store /proc/salvo-prefs.sqlite
fi

# Done as asked.
check 0 store "played 0 missions" -- play --store @STORE --missions 0
check 0 store "" SALVO_STORE="$dir/case$((n + 1))/prefs.sqlite" -- play --missions 0 --quiet

# A quiet run prints its summary, and on standard error only warnings and errors: the game's
# own log lines ("Dragging End", the outline's contact tags) are not for the person at the prompt.
"$salvo" play --store "$dir/quiet.sqlite" --seed 1 --missions 2 --quiet >"$dir/out" 2>"$dir/err" ||
  fail "quiet play exited $?: $(cat "$dir/err")"
grep -q "^played 2 missions" "$dir/out" || fail "quiet play printed no summary: $(cat "$dir/out")"
grep -vE '^(warning|error): ' "$dir/err" && fail "quiet play wrote log lines to standard error"

# One store: play, dump, set.
store="$dir/prefs.sqlite"
"$salvo" play --store "$store" --seed 3 --missions 0 >"$dir/out" 2>&1 || fail "play exited $?: $(cat "$dir/out")"
"$salvo" prefs dump --store "$store" >"$dir/dump" || fail "dump exited $?"
grep -qx 'TotalCoins=1000' "$dir/dump" || fail "first-run coins missing: $(cat "$dir/dump")"
grep -qx 'Sensitivity=0.3' "$dir/dump" || fail "float not in shortest form"
[ "$(cut -d= -f1 "$dir/dump" | LC_ALL=C sort)" = "$(cut -d= -f1 "$dir/dump")" ] || fail "dump not sorted by key"
"$salvo" prefs set TotalCoins 250 --int --store "$store" || fail "set --int"
"$salvo" prefs set Sensitivity 0.45 --float --store "$store" || fail "set --float"
"$salvo" prefs set Offset --float --store "$store" -- -2.5 || fail "set a negative float"
"$salvo" prefs set Name "two words" --string --store="$store" || fail "set --string"
"$salvo" prefs dump --store "$store" >"$dir/dump"
for line in TotalCoins=250 Sensitivity=0.45 Offset=-2.5 'Name=two words'; do
  grep -qx -- "$line" "$dir/dump" || fail "'$line' not stored: $(cat "$dir/dump")"
done
# A newline in a key cannot forge a line of the dump.
"$salvo" prefs set $'x\nTotalCoins' 999999 --int --store "$store" || fail "set of an odd key"
"$salvo" prefs dump --store "$store" >"$dir/dump" || fail "dump exited $?"
[ "$(grep -c '^TotalCoins=' "$dir/dump")" = 1 ] || fail "a key forged a line: $(cat "$dir/dump")"
grep -qxF 'x\nTotalCoins=999999' "$dir/dump" || fail "escaped key missing: $(cat "$dir/dump")"

# Two games on one store: while the first plays, a second game and a set are refused.
shared="$dir/shared.sqlite"
"$salvo" play --store "$shared" --missions 1 --realtime --quiet >/dev/null 2>&1 &
first=$!
for _ in $(seq 200); do
  "$salvo" prefs dump --store "$shared" 2>/dev/null | grep -q '^FirstTime=1$' && break
  sleep 0.05
done
"$salvo" play --store "$shared" --missions 0 --quiet >"$dir/out" 2>"$dir/err"
status=$?
[ "$status" = 5 ] || fail "a second game on a store in use exited $status"
grep -q "another game is playing on this store" "$dir/err" || fail "no clear message for a store in use: $(cat "$dir/err")"
grep -q "^played " "$dir/out" && fail "a refused second game printed a summary"
"$salvo" prefs set TotalCoins 1 --int --store "$shared" 2>/dev/null
status=$?
[ "$status" = 5 ] || fail "set on a store in use exited $status"
kill "$first"
wait "$first" 2>/dev/null

# Ctrl-C: the run stops at the end of a frame, every finished mission is in the events file and
# the summary is printed.
events="$dir/stopped.jsonl"
"$salvo" play --store "$dir/stopped.sqlite" --campaign --events "$events" >"$dir/out" 2>"$dir/err" &
pid=$!
for _ in $(seq 600); do
  grep -q '"type":"result"' "$events" 2>/dev/null && break
  sleep 0.1
done
kill -INT "$pid"
wait "$pid"
status=$?
[ "$status" = 130 ] || fail "stopped run exited $status: $(cat "$dir/err")"
grep -q "^played [0-9]* missions\?: " "$dir/out" || fail "no summary after SIGINT: $(cat "$dir/out")"
grep -q "salvo: play: stopped by SIGINT after [0-9]* frames; the progress so far is saved" "$dir/err" ||
  fail "no stop message: $(cat "$dir/err")"
[ "$(tail -c 1 "$events" | od -An -c | tr -d ' ')" = '\n' ] || fail "events file cut inside a line"
grep -qv '^{"type":.*}$' "$events" && fail "a broken events line: $(grep -v '^{"type":.*}$' "$events" | head -1)"
missions=$(grep -c '^mission ' "$dir/out")
[ "$(grep -c '"type":"result"' "$events")" = "$missions" ] || fail "events hold another number of results than the $missions missions printed"

[ "$failures" = 0 ] || exit 1
echo "cli: all $n cases and checks passed"
