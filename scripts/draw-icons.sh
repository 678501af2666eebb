#!/usr/bin/env bash
# Draws the program's icon (a page of links on a blue tile) at the sizes desktops and
# Explorer use, from one design on a 32-unit grid, into resources/icons/, and packs the
# Windows icon resources/yoriyori.ico from them. Needs ImageMagick; run it after a
# change of the design and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/../resources"
sizes=(16 24 32 48 256)
for size in "${sizes[@]}"; do
  s=$(awk -v n="$size" 'BEGIN { printf "%.5f", n / 32 }')
  # u VALUE: a length of the grid in pixels of this size.
  u() { awk -v s="$s" -v v="$1" 'BEGIN { printf "%.2f", s * v }'; }
  convert -size "${size}x${size}" xc:none -antialias \
    -fill '#2F6FB5' -draw "roundrectangle $(u 0.5),$(u 0.5) $(u 31.5),$(u 31.5) $(u 6),$(u 6)" \
    -fill '#FFFFF0' -draw "polygon $(u 8),$(u 5) $(u 20),$(u 5) $(u 24),$(u 9) $(u 24),$(u 27.5) $(u 8),$(u 27.5)" \
    -fill '#C9D8EE' -draw "polygon $(u 20),$(u 5) $(u 24),$(u 9) $(u 20),$(u 9)" \
    -fill '#1100FF' -draw "rectangle $(u 11),$(u 12) $(u 23),$(u 13.75)" \
    -draw "rectangle $(u 11),$(u 16) $(u 23),$(u 17.75)" \
    -draw "rectangle $(u 11),$(u 20) $(u 20),$(u 21.75)" \
    -fill '#FF8C1A' -draw "circle $(u 23.5),$(u 24.5) $(u 23.5),$(u 28)" \
    -depth 8 -define png:exclude-chunks=date,time -strip "icons/yoriyori-$size.png"
done
files=()
for size in "${sizes[@]}"; do files+=("icons/yoriyori-$size.png"); done
convert "${files[@]}" yoriyori.ico
