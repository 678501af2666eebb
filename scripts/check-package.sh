#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt-get, checks the installed
# tool as a user meets it, runs the validators and lintian, lists the Windows zip's files
# when a Windows build left one, and purges the package again, so the machine is left as it
# was. Ends with "package: N passed, M failed" and a non-zero status when a check failed.
# Screenshots of the installed window go to build-package/shots/.
#   JOBS  parallel build jobs (default: all cores)
set -uo pipefail

# --window-inside SHOTS: run on the virtual display by the part below. Starts the desktop
# entry's command in an empty folder, takes a screenshot, then asks for Help with 解説 and
# with F1 in the open Help menu; prints "viewers after 解説: N" and "viewers after F1: N".
if [ "${1:-}" = "--window-inside" ]; then
  shots=$2 command=$3
  count() { xdotool search --name "$1" 2>/dev/null | wc -l; }
  await() { for _ in $(seq 50); do [ "$(count "$1")" -ge "$2" ] && return 0; sleep 0.2; done; return 1; }
  $command &
  pid=$!
  await '^ヨリヨリヨーリー$' 1 && sleep 1
  import -window root "$shots/window.png"
  window=$(xdotool search --name '^ヨリヨリヨーリー$' | head -n 1)
  xdotool windowfocus --sync "$window"
  xdotool key --delay 300 alt+h d
  await 'の使い方$' 1 && sleep 1
  import -window root "$shots/help.png"
  echo "viewers after 解説: $(count 'の使い方$')"
  xdotool windowfocus --sync "$window"
  xdotool key --delay 300 alt+h F1
  await 'の使い方$' 2 && sleep 1
  import -window root "$shots/f1.png"
  echo "viewers after F1: $(count 'の使い方$')"
  kill "$pid"
  exit 0
fi

cd "$(dirname "$0")/.."
root="$PWD"

scripts/install-deps.sh lintian desktop-file-utils appstream xdotool man-db unzip >/dev/null
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
passed=0
failed=0
# check NAME COMMAND...: one check, passed when the command succeeds.
check() {
  local name=$1
  shift
  if "$@"; then
    echo "ok: $name"
    passed=$((passed + 1))
  else
    echo "FAILED: $name"
    failed=$((failed + 1))
  fi
}
summary() {
  echo "package: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
}

if dpkg-query -W -f='${Status}' yoriyori 2>/dev/null | grep -q 'install ok installed'; then
  echo "yoriyori is already installed here; not touching it."
  failed=1
  summary
fi

package=$(scripts/package.sh | tail -n 1)
check "the package is built as yoriyori_1.1-1_amd64.deb" test "$(basename "$package")" = yoriyori_1.1-1_amd64.deb
[ -f "$package" ] || summary
dpkg-deb -I "$package" control | sed 's/^/  /'
work=$(mktemp -d)
trap '$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y yoriyori >/dev/null 2>&1; rm -rf "$work"' EXIT

# Installed as a user installs it, with the dependencies apt finds for it.
check "apt-get install ./$(basename "$package")" \
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$(realpath "$package")"
for file in /usr/bin/yoriyori /usr/bin/yoriyori-page /usr/share/yoriyori/Yoriyori.hlp \
            /usr/share/doc/yoriyori/copyright /usr/share/doc/yoriyori/changelog.Debian.gz \
            /usr/share/man/man1/yoriyori-page.1.gz /usr/share/man/ja/man1/yoriyori-page.1.gz \
            /usr/share/icons/hicolor/256x256/apps/yoriyori.png /usr/share/bash-completion/completions/yoriyori-page; do
  check "installed $file" test -f "$file"
done

version=$(yoriyori-page --version)
echo "  $version"
check "yoriyori-page --version" test "$version" = "yoriyori-page (ヨリヨリヨーリー) 1.1"
mkdir -p "$work/site/docs" "$work/out"
printf '<html><head><title>表紙</title></head></html>\n' >"$work/site/index.html"
printf 'text\n' >"$work/site/docs/read.txt"
(cd "$work/out" && yoriyori-page --html --txt --titles -o list.html "$work/site")
check "one page run writes list.html with both files" \
  grep -q "表紙 / index.html" "$work/out/list.html"
check "the page links the text file" grep -q "file://$work/site/docs/read.txt" "$work/out/list.html"

man_en=$(MANWIDTH=80 man -P cat yoriyori-page 2>/dev/null)
man_ja=$(LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 MANWIDTH=80 man -L ja -P cat yoriyori-page 2>/dev/null)
echo "$man_en" | head -n 8 | sed 's/^/  /'
check "man yoriyori-page" grep -q 'write an HTML link page of a folder tree' <<<"$man_en"
check "man -L ja yoriyori-page" grep -q 'リンクページを作る' <<<"$man_ja"
check "bash completes the options of yoriyori-page" bash -c \
  'source /usr/share/bash-completion/completions/yoriyori-page; COMP_WORDS=(yoriyori-page --ti); COMP_CWORD=1; _yoriyori_page; [ "${COMPREPLY[*]}" = --titles ]'

check "desktop-file-validate" desktop-file-validate /usr/share/applications/yoriyori.desktop
check "appstreamcli validate" appstreamcli validate --no-net /usr/share/metainfo/org.example.yoriyori.metainfo.xml
lintian_out=$(lintian --info "$package" 2>&1 | grep -v '^N:' | grep -v 'running with root privileges')
echo "$lintian_out" | sed 's/^/  lintian: /'
check "lintian reports no errors" bash -c '! grep -q "^E:" <<<"$1"' _ "$lintian_out"

# The window as the menu starts it: the desktop entry's command, in a folder without help.
shots="$root/build-package/shots"
mkdir -p "$shots" "$work/empty"
command=$(sed -n 's/^Exec=//p' /usr/share/applications/yoriyori.desktop)
window_log=$(cd "$work/empty" && xvfb-run -a -s "-screen 0 1024x768x24" "$root/scripts/check-package.sh" \
  --window-inside "$shots" "$command" 2>&1)
echo "$window_log" | sed 's/^/  /'
check "the installed window starts (screenshot $shots/window.png)" test -s "$shots/window.png"
check "解説 finds the installed help file" grep -q 'viewers after 解説: 1' <<<"$window_log"
check "F1 in the open Help menu finds it too" grep -q 'viewers after F1: 2' <<<"$window_log"

zip=$(ls build-windows/yoriyori-*-windows-x64.zip 2>/dev/null | head -n 1)
if [ -n "$zip" ]; then
  unzip -l "$zip"
  [ -f "$zip.sha256" ] && cat "$zip.sha256"
  check "the Windows zip holds both programs" bash -c 'unzip -Z1 "$1" | grep -qx yoriyori-page.exe && unzip -Z1 "$1" | grep -qx yoriyori.exe' _ "$zip"
  check "the Windows zip holds LICENSE, Qt's LGPL-3.0 and GPL-3.0 and THIRD-PARTY.txt" bash -c \
    'files=$(unzip -Z1 "$1"); for f in LICENSE LICENSE.Qt.LGPL3.txt LICENSE.Qt.GPL3.txt THIRD-PARTY.txt; do grep -qx "$f" <<<"$files" || exit 1; done' _ "$zip"
  third_party=$(unzip -p "$zip" THIRD-PARTY.txt 2>/dev/null)
  for part in "Data Compression Library (zlib)" "PCRE2" "HarfBuzz" "LibPNG" "GCC RUNTIME LIBRARY EXCEPTION"; do
    check "THIRD-PARTY.txt names $part" grep -qF "$part" <<<"$third_party"
  done
else
  echo "no Windows zip here (scripts/test-windows.sh makes it)"
fi

check "apt-get purge yoriyori" $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y yoriyori
check "nothing of the package is left" bash -c '! dpkg-query -W yoriyori >/dev/null 2>&1 || [ -z "$(dpkg-query -W -f="\${Status}" yoriyori | grep installed)" ]; [ ! -e /usr/bin/yoriyori ] && [ ! -e /usr/share/yoriyori ]'
summary
