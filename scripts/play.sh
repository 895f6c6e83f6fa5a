#!/usr/bin/env bash
# Sets everything up, builds the game and runs the main job: a headless game played by the bot.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target salvo
exec ./build/default/app/salvo play "$@"
