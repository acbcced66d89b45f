#!/usr/bin/env bash
# Configures and builds one build directory:
#   scripts/build.sh <dir> [cmake options...] [-- targets...]
# Without targets it builds them all. CMake's configure output is shown only when configuring fails.
set -euo pipefail
dir=$1
shift
options=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = -- ]; then
    shift
    targets=("$@")
    break
  fi
  options+=("$1")
  shift
done
root=$(cd "$(dirname "$0")/.." && pwd)
if ! log=$(cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" 2>&1); then
  printf '%s\n' "$log" >&2
  echo "build.sh: configuring $dir failed" >&2
  exit 1
fi
cmake --build "$root/$dir" -j"$(nproc)" ${targets[@]:+--target "${targets[@]}"}
