#!/usr/bin/env bash
# check.sh SWARMBLADE IMGDIFF NAME FRAMES [LEVEL]
# Renders a screenshot offscreen and compares it with tests/screenshots/NAME.png.
# With SWARM_UPDATE_SCREENSHOTS=1 it writes the reference instead (scripts/update-screenshots).
set -euo pipefail
game=$1 diff=$2 name=$3 frames=$4 level=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
args=(--screenshot "$out/$name.png" --frames "$frames")
[ -n "$level" ] && args+=(--level "$level")
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" "${args[@]}"
if [ "${SWARM_UPDATE_SCREENSHOTS:-0}" = 1 ]; then
  cp "$out/$name.png" "$here/$name.png"
  echo "updated $here/$name.png"
  exit 0
fi
if ! "$diff" "$out/$name.png" "$here/$name.png"; then
  mkdir -p "$here/failed" && cp "$out/$name.png" "$here/failed/$name.png"
  echo "the new image is in $here/failed/$name.png"
  exit 1
fi
