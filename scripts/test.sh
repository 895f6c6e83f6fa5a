#!/usr/bin/env bash
# Sets everything up, then builds and runs every test in four builds: the default one, the fully
# optimised release one, AddressSanitizer+UndefinedBehaviorSanitizer, and ThreadSanitizer (every
# test here, so every one that starts the service thread, plays through the runner or uses the
# store runs under it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
# Lets ccache share compiled objects between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
for preset in default release asan tsan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The fuzz targets, a short while each (scripts/fuzz.sh SECONDS runs them longer).
bash scripts/fuzz.sh 10
