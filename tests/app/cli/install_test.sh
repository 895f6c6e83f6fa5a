#!/usr/bin/env bash
# The installed command: `cmake --install` into a fresh prefix, then the binary run from
# elsewhere finds its content beside itself, and SALVO_CONTENT overrides it.
set -u
build="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$dir/prefix" >"$dir/log" 2>&1 || fail "install: $(cat "$dir/log")"
salvo="$dir/prefix/bin/salvo"
[ -x "$salvo" ] || fail "no bin/salvo under the prefix"
[ -f "$dir/prefix/share/salvo/content/missions.json" ] || fail "no content under share/salvo/content"
[ -L "$dir/prefix/share/salvo/content" ] && fail "the installed content is a link into the build"

cd "$dir" || exit 1
env -u SALVO_CONTENT "$salvo" play --store "$dir/prefs.sqlite" --missions 1 --quiet >"$dir/out" 2>&1 ||
  fail "installed binary exited $?: $(cat "$dir/out")"
grep -q "^played 1 mission: " "$dir/out" || fail "no summary: $(cat "$dir/out")"

# The override wins, even over an installed content folder.
mkdir "$dir/empty"
SALVO_CONTENT="$dir/empty" "$salvo" play --store "$dir/other.sqlite" >"$dir/out" 2>&1
status=$?
[ "$status" = 4 ] || fail "SALVO_CONTENT pointing at an empty folder exited $status: $(cat "$dir/out")"
grep -q "cannot read the game content: .*$dir/empty" "$dir/out" || fail "no content error: $(cat "$dir/out")"
echo "install: the installed binary plays from its own content"
