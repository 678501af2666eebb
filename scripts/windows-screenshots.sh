#!/usr/bin/env bash
# Starts the Windows program under Wine on a virtual display as a user would: in the
# Japanese locale, or the one given (Wine takes the UI language and the code page from it:
# en_US.UTF-8 shows the window in English, in code page 1252), from a start folder that
# holds a folder named ソ. Takes screenshots of the main window, of its drive box opened,
# and of the About dialog.
#   scripts/windows-screenshots.sh <yoriyori.exe> <output folder> [locale]
# The Wine prefix is <output folder>/wineprefix unless WINEPREFIX names one.
set -euo pipefail
[ $# -eq 2 ] || [ $# -eq 3 ] || { echo "usage: $0 <yoriyori.exe> <output folder> [locale]" >&2; exit 2; }
locale="${3:-ja_JP.UTF-8}"
repo="$(cd "$(dirname "$0")/.." && pwd)"
exe="$(realpath "$1")"
mkdir -p "$2"
out="$(realpath "$2")"
"$repo/scripts/install-deps.sh" wine wine64 xdotool >&2

export WINEPREFIX="${WINEPREFIX:-$out/wineprefix}" WINEDEBUG=-all LANG="$locale" LC_ALL="$locale"
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
start="$WINEPREFIX/drive_c/site"
mkdir -p "$start/ソ/表" "$start/about"

# Wine's own desktop window draws the frames and title bars that no window manager gives.
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  set -u
  cd "$1"
  wine explorer /desktop=yoriyori,780x560 "$2" >/dev/null 2>&1 &
  sleep 15
  import -window root "$3/shot-windows-main.png"
  xdotool key alt+Down; sleep 2
  import -window root "$3/shot-windows-drives.png"
  xdotool key Escape alt+h a; sleep 3
  import -window root "$3/shot-windows-about.png"
  wineserver -k
' screenshots "$start" "$exe" "$out"
ls "$out"/shot-windows-*.png
