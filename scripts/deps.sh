#!/usr/bin/env bash
# Installs from Debian what is missing, and only that; idempotent.
#   scripts/deps.sh play   what building and running the game needs
#   scripts/deps.sh        that and what the tests, benchmarks, fuzzers and format check need
set -euo pipefail

packages=(
  cmake g++ make
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  fonts-comic-neue
)
if [ "${1:-}" != play ]; then
  packages+=(
    pkg-config
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick x11-utils
    clang libclang-rt-14-dev clang-format
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
