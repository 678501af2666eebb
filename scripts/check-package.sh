#!/usr/bin/env bash
# Builds the Debian packages (scripts/package.sh), installs yoriyori-page alone with
# apt-get and checks that it pulls in no Qt, tries it as a user meets it, then installs
# yoriyori beside it and tries the window; runs the validators and lintian on the source
# and every binary package, lists the Windows zip's files when a Windows build left one,
# and purges both packages again, so the machine is left as it was. Ends with
# "package: N passed, M failed" and a non-zero status when a check failed.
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

scripts/install-deps.sh lintian desktop-file-utils appstream xdotool man-db unzip fontconfig >/dev/null
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y --no-install-recommends "$@"; }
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
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for name in yoriyori yoriyori-page; do
  if installed "$name"; then
    echo "$name is already installed here; not touching it."
    failed=1
    summary
  fi
done

# package.sh's standard output: the .dsc, then each .deb, one path a line.
built=$(scripts/package.sh)
check "scripts/package.sh builds the packages" test $? -eq 0
dsc=$(grep '\.dsc$' <<<"$built")
mapfile -t debs < <(grep '\.deb$' <<<"$built")
page_deb=$(grep '/yoriyori-page_[^/]*\.deb$' <<<"$built")
window_deb=$(grep '/yoriyori_[^/]*\.deb$' <<<"$built")
check "the source package is yoriyori_1.1-1.dsc" test "$(basename "$dsc")" = yoriyori_1.1-1.dsc
check "the packages are yoriyori_1.1-1_amd64.deb and yoriyori-page_1.1-1_amd64.deb" \
  test "$(basename "$window_deb") $(basename "$page_deb")" = "yoriyori_1.1-1_amd64.deb yoriyori-page_1.1-1_amd64.deb"
check "each has its -dbgsym package" \
  test "$(printf '%s\n' "${debs[@]}" | grep -c -e '/yoriyori-dbgsym_' -e '/yoriyori-page-dbgsym_')" -eq 2
[ -f "$page_deb" ] && [ -f "$window_deb" ] || summary
for deb in "$page_deb" "$window_deb"; do
  dpkg-deb -f "$deb" Package Depends Recommends | sed 's/^/  /'
done
work=$(mktemp -d)
trap 'apt_get purge yoriyori yoriyori-page >/dev/null 2>&1; rm -rf "$work"' EXIT

# The command line alone, as a server installs it, with the dependencies apt finds for it.
check "apt-get install ./$(basename "$page_deb") alone" apt_get install "$(realpath "$page_deb")"
for file in /usr/bin/yoriyori-page /usr/share/man/man1/yoriyori-page.1.gz /usr/share/man/ja/man1/yoriyori-page.1.gz \
            /usr/share/bash-completion/completions/yoriyori-page \
            /usr/share/doc/yoriyori-page/copyright /usr/share/doc/yoriyori-page/changelog.Debian.gz; do
  check "installed $file" test -f "$file"
done
check "the window is not installed with it" test ! -e /usr/bin/yoriyori
# What yoriyori-page pulls in wherever it is installed: apt's closure of its Depends,
# Pre-Depends and Recommends (apt installs those too), every alternative included,
# computed from the package's control data and the archive's, whatever this machine has
# installed. So the Qt that is here for the build neither hides nor adds anything, as it
# would for ldd, which only shows the libraries this machine happens to resolve.
# libicu72 in the list shows that the closure was computed.
closure=$(apt-cache depends --recurse --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances \
  yoriyori-page 2>&1)
check "yoriyori-page depends on ICU" grep -q '^libicu72$' <<<"$closure"
check "yoriyori-page pulls in no Qt library" bash -c '! grep -Eqi "qt6|libqt" <<<"$1"' _ "$closure"

# It speaks Japanese under a Japanese messages locale and English under any other.
version=$(LC_ALL= LC_MESSAGES=ja_JP.UTF-8 yoriyori-page --version)
echo "  $version"
check "yoriyori-page --version" test "$version" = "yoriyori-page (ヨリヨリヨーリー) 1.1"
version=$(LC_ALL= LC_MESSAGES=C yoriyori-page --version)
echo "  $version"
check "yoriyori-page --version in English" test "$version" = "yoriyori-page (yoriyori) 1.1"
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

# The window beside it, with the Japanese font it depends on.
check "apt-get install ./$(basename "$window_deb")" apt_get install "$(realpath "$window_deb")"
for file in /usr/bin/yoriyori /usr/share/yoriyori/Yoriyori.hlp /usr/share/yoriyori/Yoriyori-en.hlp \
            /usr/share/applications/yoriyori.desktop \
            /usr/share/metainfo/org.example.yoriyori.metainfo.xml /usr/share/icons/hicolor/256x256/apps/yoriyori.png \
            /usr/share/man/man1/yoriyori.1.gz /usr/share/man/ja/man1/yoriyori.1.gz \
            /usr/share/doc/yoriyori/copyright /usr/share/doc/yoriyori/changelog.Debian.gz; do
  check "installed $file" test -f "$file"
done
check "a Japanese font is installed for the window" bash -c '[ -n "$(fc-list :lang=ja family)" ]'

check "desktop-file-validate" desktop-file-validate /usr/share/applications/yoriyori.desktop
check "appstreamcli validate" appstreamcli validate --no-net /usr/share/metainfo/org.example.yoriyori.metainfo.xml
# lintian on the source package and every binary package: no error, and each warning
# one that docs/building.md explains.
lintian_out=$(lintian --info --pedantic "$dsc" "${debs[@]}" 2>&1 | grep -v '^N:' | grep -v 'running with root privileges')
echo "$lintian_out" | sed 's/^/  lintian: /'
check "lintian reports no errors" bash -c '! grep -q "^E:" <<<"$1"' _ "$lintian_out"
for tag in $(sed -n 's/^W: [^:]*: \([^ ]*\).*/\1/p' <<<"$lintian_out" | sort -u); do
  check "lintian's warning $tag is explained in docs/building.md" grep -q "\`$tag\`" docs/building.md
done

# The window as the menu starts it: the desktop entry's command, in a folder without help,
# in Japanese, whose menu keys it presses and whose help viewer's title it looks for.
shots="$root/build-package/shots"
mkdir -p "$shots" "$work/empty"
command=$(sed -n 's/^Exec=//p' /usr/share/applications/yoriyori.desktop)
window_log=$(cd "$work/empty" && LC_ALL= LC_MESSAGES=ja_JP.UTF-8 xvfb-run -a -s "-screen 0 1024x768x24" "$root/scripts/check-package.sh" \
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

check "apt-get purge yoriyori yoriyori-page" apt_get purge yoriyori yoriyori-page
check "neither package is left" bash -c '! dpkg-query -W -f="\${Status}\n" yoriyori yoriyori-page 2>/dev/null | grep -q installed'
left=$(ls -d /usr/bin/yoriyori /usr/bin/yoriyori-page /usr/share/yoriyori /usr/share/doc/yoriyori /usr/share/doc/yoriyori-page \
  /usr/share/man/man1/yoriyori*.1.gz /usr/share/man/ja/man1/yoriyori*.1.gz /usr/share/bash-completion/completions/yoriyori-page \
  /usr/share/applications/yoriyori.desktop /usr/share/metainfo/org.example.yoriyori.metainfo.xml \
  /usr/share/icons/hicolor/*/apps/yoriyori.png 2>/dev/null)
check "nothing of either package is left${left:+: $left}" test -z "$left"
summary
