#!/usr/bin/env bash
# The direction of includes between the source folders: engine <- kits <- game <- scenes <- app,
# services alone, and json (the one JSON reader) below everything: it includes nothing of ours and
# every folder may include it. Every quoted include of a file under src/ is checked against the rules of its
# folder; a new violation fails with the file, the line and the rule.
#   include_direction.sh SRC_DIR     check the tree
#   include_direction.sh --self-test show that a violation is caught
set -u

# allowed FOLDER INCLUDED_FOLDER: 0 when a file in FOLDER may include from INCLUDED_FOLDER.
allowed() {
    local from=$1 to=$2
    case $to in app/* | app | runner/* | runner) return 1 ;; esac  # nothing below the command
    [[ $from == json ]] && { [[ $to == json ]]; return; }
    [[ $to == json ]] && return 0
    case $from in
    engine | engine/*) [[ $to == engine || $to == engine/* ]] ;;
    services) [[ $to == services ]] ;;
    kits/combat) [[ $to == engine || $to == engine/* || $to == kits/combat ]] ;;
    kits/*) [[ $to == engine || $to == engine/* || $to == kits/combat || $to == "$from" ]] ;;
    content) [[ $to == engine || $to == engine/* || $to == game/progress || $to == content ]] ;;
    game/progress) [[ $to == engine || $to == engine/* || $to == kits/* || $to == game/progress ]] ;;
    game/services)
        [[ $to == engine || $to == engine/* || $to == kits/* || $to == services || $to == game/progress ||
            $to == game/services ]] ;;
    game/player)
        [[ $to == engine || $to == engine/* || $to == kits/* || $to == services || $to == game/progress ||
            $to == game/services || $to == game/player ]] ;;
    game/*) [[ $to == engine || $to == engine/* || $to == kits/* || $to == services || $to == game/* ||
        $to == content ]] ;;
    scenes) [[ $to != scenes/* ]] ;;
    *) return 0 ;;
    esac
}

check_tree() {
    local src=$1 bad=0 file from inc to line
    while IFS= read -r file; do
        from=$(dirname "${file#"$src"/}")
        while IFS=: read -r line inc; do
            inc=${inc#*\"}
            inc=${inc%%\"*}
            [[ -e $src/$inc ]] || continue  # not one of ours (a neighbour or a generated file)
            to=$(dirname "$inc")
            [[ $to == . ]] && continue
            if ! allowed "$from" "$to"; then
                echo "include direction: $file:$line includes \"$inc\" ($from may not include $to)"
                bad=1
            fi
        done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
    done < <(find "$src" -type f \( -name '*.hpp' -o -name '*.cpp' -o -name '*.h' \) | sort)
    return $bad
}

if [[ ${1:-} == --self-test ]]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp/kits/ai" "$tmp/kits/shooter" "$tmp/engine"
    echo '#pragma once' >"$tmp/kits/shooter/rig.hpp"
    echo '#pragma once' >"$tmp/engine/core.hpp"
    printf '#include "engine/core.hpp"\n' >"$tmp/kits/ai/ok.cpp"
    check_tree "$tmp" >/dev/null || { echo "self-test: a clean tree was refused"; exit 1; }
    printf '#include "engine/core.hpp"\n#include "kits/shooter/rig.hpp"\n' >"$tmp/kits/ai/bad.cpp"
    out=$(check_tree "$tmp") && { echo "self-test: a kit including another kit was not caught"; exit 1; }
    [[ $out == *"kits/ai/bad.cpp:2"* ]] || { echo "self-test: the report does not name the line: $out"; exit 1; }
    rm "$tmp/kits/ai/bad.cpp"
    mkdir -p "$tmp/json" "$tmp/services"
    echo '#pragma once' >"$tmp/json/reader.hpp"
    printf '#include "json/reader.hpp"\n' >"$tmp/services/ok.cpp"
    check_tree "$tmp" >/dev/null || { echo "self-test: the services using the JSON reader was refused"; exit 1; }
    printf '#include "engine/core.hpp"\n' >"$tmp/json/bad.cpp"
    out=$(check_tree "$tmp") && { echo "self-test: the JSON reader including the engine was not caught"; exit 1; }
    echo "self-test: the violation was caught"
    exit 0
fi

check_tree "${1:?usage: include_direction.sh SRC_DIR | --self-test}" && echo "include direction: no violation"
