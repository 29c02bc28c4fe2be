#!/usr/bin/env bash
# check.sh SWARMBLADE IMGDIFF NAME FRAMES [GAME ARGS...]
# Renders a screenshot offscreen after FRAMES frames of `swarmblade GAME ARGS` (--level L,
# --language N, ...) and compares it with tests/screenshots/NAME.png.
# SWARM_SHOT_TOLERANCE="MEAN BAD" tightens the comparison (see swarmblade-imgdiff).
# With SWARM_UPDATE_SCREENSHOTS=1 it writes the reference instead (scripts/update-screenshots).
set -euo pipefail
game=$1 diff=$2 name=$3 frames=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
args=(--screenshot "$out/$name.png" --frames "$frames" "$@")
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" "${args[@]}"
if [ "${SWARM_UPDATE_SCREENSHOTS:-0}" = 1 ]; then
  cp "$out/$name.png" "$here/$name.png"
  echo "updated $here/$name.png"
  exit 0
fi
read -r -a tolerance <<< "${SWARM_SHOT_TOLERANCE:-}"
if ! "$diff" "$out/$name.png" "$here/$name.png" "${tolerance[@]}"; then
  mkdir -p "$here/failed" && cp "$out/$name.png" "$here/failed/$name.png"
  echo "the new image is in $here/failed/$name.png"
  exit 1
fi
