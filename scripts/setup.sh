#!/usr/bin/env bash
# Installs what Salvo needs from Debian's packages. Idempotent: does nothing when all is there.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config ccache git libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libbullet-dev librecast-dev nlohmann-json3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
fi
