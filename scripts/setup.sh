#!/usr/bin/env bash
# Installs what building and testing Salvo needs from Debian's packages, and nothing more.
# Idempotent: does nothing when all is there. ccache is optional: the build uses it when present.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev libsqlite3-dev libbullet-dev
  librecast-dev nlohmann-json3-dev libcli11-dev
  libsdl2-dev libimgui-dev libpng-dev libgl-dev fonts-dejavu-core xvfb xauth libgl1-mesa-dri
  libcairo2-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: missing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "setup: installing needs root, and sudo is not available. Ask an administrator to run" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  echo "or run this script as root; then run it again." >&2
  exit 1
fi
"${run[@]}" apt-get update -q
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
