#!/usr/bin/env bash
# Builds Qt 6 for 64-bit Windows (static, mingw-w64) from Debian's own qt6-base source, once, and
# prints the install prefix on stdout. The prefix lives outside the clone, is named after the Qt
# version and a hash of the build options, and is reused when a finished build is there; a
# prebuilt tarball of the same name in ../shared/cache/ beside the clone is unpacked instead of
# building. Debian's source package it comes from is kept in the cache either way, as the
# release and the Windows zip's notices need the exact source.
#   --source             fetch the source package when missing and print its folder instead:
#                        the .dsc, .orig.tar.xz and .debian.tar.xz, and the unpacked tree
#                        qt6-base-<version>+dfsg/
#   YORIYORI_QT_WINDOWS  install prefix to use instead of the cached one
#   YORIYORI_QT_CACHE    cache folder (default /var/cache/yoriyori, or ~/.cache/yoriyori
#                        for a user who cannot write there)
#   YORIYORI_QT_JOBS     parallel build jobs (default: all cores)
set -euo pipefail
case "${1:-}" in
  "" | --source) ;;
  *) echo "usage: $0 [--source]" >&2; exit 2 ;;
esac

repo="$(cd "$(dirname "$0")/.." && pwd)"
qt_version=6.4.2
cache="${YORIYORI_QT_CACHE:-/var/cache/yoriyori}"
if [ -z "${YORIYORI_QT_CACHE:-}" ] && ! { mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ]; }; then
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/yoriyori"
fi
jobs="${YORIYORI_QT_JOBS:-$(nproc)}"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"

# Only Core, Gui, Widgets, Test and the Windows platform plugin; everything built in, so the
# program is one exe that needs no Qt or zlib DLLs beside it. The repacked Debian source lacks
# wintab.h, hence no tablet events; the Windows plugin needs OpenGL, and Direct2D for its
# DirectWrite font database. Fonts are drawn by the system, so FreeType is left out.
#
# A project builds against it with the prefix's Qt toolchain, chained to its own:
#   cmake -DCMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/Qt6/qt.toolchain.cmake \
#         -DQT_CHAINLOAD_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DQT_HOST_PATH=/usr ...
# and links its programs with -static, which also takes in the compiler's run-time.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_opengl=ON
  -DFEATURE_freetype=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF
)
hash="$( { printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)"
prefix="${YORIYORI_QT_WINDOWS:-$cache/qt-$qt_version-mingw-static-$hash}"

log() { echo "build-qt-windows: $*" >&2; }
"$repo/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix dpkg-dev >&2

# Debian's source package, fetched through a private apt configuration that adds deb-src for the
# Debian archive this machine already uses; the system's own sources stay as they are. apt-get
# checks the files against the .dsc and unpacks them beside it. A fetch that did not finish
# leaves only its .partial folder.
work="$cache/qt-$qt_version-work"
source_package="$cache/qt6-base-$qt_version-source"
source_dir="$source_package/qt6-base-$qt_version+dfsg"
fetch_source() {
  local apt_dir="$work/apt" partial="$source_package.partial"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  local mirror codename
  mirror="$(grep -hoE 'https?://[^ ]*/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
              /etc/apt/sources.list.d/*.list 2>/dev/null | head -n1 | tr -d ' ' || true)"
  mirror="${mirror:-http://deb.debian.org/debian}"
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main" \
    >"$apt_dir/sources.list"
  local apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
  )
  log "fetching qt6-base source from $mirror $codename"
  apt-get "${apt_options[@]}" update >&2
  rm -rf "$partial"
  mkdir -p "$partial"
  (cd "$partial" && apt-get "${apt_options[@]}" source qt6-base >&2)
  local fetched
  fetched="$(find "$partial" -mindepth 1 -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)"
  [ -n "$fetched" ] || { log "the archive has no qt6-base $qt_version source"; exit 1; }
  [ "$fetched" = "$partial/qt6-base-$qt_version+dfsg" ] || mv "$fetched" "$partial/qt6-base-$qt_version+dfsg"
  rm -rf "$source_package"
  mv "$partial" "$source_package"
}
source_complete() {
  local kind
  for kind in dsc orig.tar.xz debian.tar.xz; do
    compgen -G "$source_package/qt6-base_$qt_version+dfsg*.$kind" >/dev/null || return 1
  done
  [ -f "$source_dir/CMakeLists.txt" ]
}
source_complete || fetch_source

if [ "${1:-}" = --source ]; then
  echo "$source_package"
  exit 0
fi
if [ -f "$prefix/.yoriyori-complete" ]; then
  echo "$prefix"
  exit 0
fi

# The prebuilt prefix, when one was packed from the same options and toolchain; the folder
# inside the tarball carries that name, so it unpacks into any prefix.
prebuilt="$repo/../shared/cache/qt-$qt_version-mingw-static-$hash.tar.xz"
if [ -f "$prebuilt" ]; then
  log "unpacking $prebuilt into $prefix"
  rm -rf "$prefix" "$prefix.partial"
  mkdir -p "$prefix.partial"
  tar -xJf "$prebuilt" -C "$prefix.partial" --strip-components=1
  if [ -f "$prefix.partial/.yoriyori-complete" ]; then
    mv "$prefix.partial" "$prefix"
    echo "$prefix"
    exit 0
  fi
  log "$prebuilt holds no finished build; building from source"
  rm -rf "$prefix.partial"
fi

build_dir="$work/build-$hash"
rm -rf "$build_dir" "$prefix"
log "configuring into $prefix"
cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${options[@]}" >&2
log "building with $jobs jobs"
cmake --build "$build_dir" --parallel "$jobs" >&2
cmake --install "$build_dir" >&2
rm -rf "$build_dir"
touch "$prefix/.yoriyori-complete"
echo "$prefix"
