#!/usr/bin/env bash
# subset-font.sh FONT OUTPUT TEXT_FILE...
# Writes OUTPUT: face 0 of FONT with only the glyphs of printable ASCII, Latin-1 and the
# characters that occur in the TEXT_FILEs (the game's data tables and sources), so the page
# carries a few hundred kilobytes of the desktop's font instead of all of its 5 MB.
set -euo pipefail
font=$1 output=$2
shift 2
text=$(mktemp)
trap 'rm -f "$text"' EXIT
cat "$@" > "$text"
pyftsubset "$font" --font-number=0 --text-file="$text" --unicodes=U+0020-007E,U+00A0-00FF \
  --no-hinting --desubroutinize --output-file="$output.tmp"
mv "$output.tmp" "$output"
