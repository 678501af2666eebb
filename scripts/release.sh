#!/usr/bin/env bash
# Makes, in build-release/, everything a release publishes, from the committed tree:
#   yoriyori-<version>.tar.gz        the source (git archive of HEAD)
#   yoriyori_<version>-*             the Debian source package (.dsc, .orig.tar.gz,
#                                    .debian.tar.xz), its binary and -dbgsym packages,
#                                    .buildinfo and .changes (scripts/package.sh)
#   yoriyori-<version>-windows-x64.zip and its .sha256 (scripts/test-windows.sh, which
#                                    also runs the Windows tests under Wine)
#   qt6-base_*                       the Debian source package of the Qt the Windows
#                                    programs are linked with, so that they can be
#                                    rebuilt and relinked against a changed Qt
#   SHA256SUMS                       the sums of all of them (sha256sum -c SHA256SUMS)
# The last line printed is the release folder.
#   JOBS  parallel build and test jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -nE 's/^project\(yoriyori VERSION ([0-9.]+) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: the work tree has uncommitted changes; the release is made from HEAD without them" >&2
fi

release="$PWD/build-release"
rm -rf "$release"
mkdir -p "$release"
git archive --format=tar.gz --prefix="yoriyori-$version/" -o "$release/yoriyori-$version.tar.gz" HEAD

# The Debian packages: package.sh prints the .dsc and every .deb; the files of the source
# package and the build's records lie beside the .dsc.
dsc=$(scripts/package.sh | grep '\.dsc$' | tail -n 1)
[ -f "$dsc" ] || { echo "release: scripts/package.sh made no source package" >&2; exit 1; }
cp "$(dirname "$dsc")"/yoriyori*_"$version"[-.]* "$release/"

scripts/test-windows.sh
cp build-windows/yoriyori-"$version"-windows-x64.zip build-windows/yoriyori-"$version"-windows-x64.zip.sha256 "$release/"
cp "$(scripts/build-qt-windows.sh --source)"/qt6-base_* "$release/"

(cd "$release" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort \
  | xargs sha256sum >SHA256SUMS)
echo "$release"
