#!/usr/bin/env bash
# Installs, as root with apt-get, whatever the build, the tests and the
# programs need and the machine lacks.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl1-mesa-dev
  libfftw3-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  fonts-liberation2 xdg-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
