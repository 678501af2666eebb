#!/usr/bin/env bash
# Builds the Debian source package and its binary packages in build-package/ from the
# committed tree (uncommitted changes are left out): the upstream archive
# yoriyori_<version>.orig.tar.gz is `git archive` of HEAD without debian/; unpacked there,
# with debian/ added from HEAD, it is built with `dpkg-buildpackage -us -uc` (unsigned),
# whose dh_auto_test runs the tests.
#   JOBS               parallel jobs of the build and of the tests (default: all cores)
#   DEB_BUILD_OPTIONS  passed on, with parallel=$JOBS added (nocheck skips the tests)
# Output: the build's messages go to standard error. Standard output holds only the paths
# of what it made, one per line: the .dsc first, then each .deb in name order
# (yoriyori-dbgsym_…, yoriyori-page-dbgsym_…, yoriyori-page_…, yoriyori_…). build-package/
# also holds the .orig.tar.gz, .debian.tar.xz, .buildinfo and .changes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh debhelper dpkg-dev fakeroot >&2
# The Build-Depends of debian/control that the list above does not hold yet.
scripts/install-deps.sh ./ >&2
build="$PWD/build-package"
jobs="${JOBS:-$(nproc)}"
source=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}

if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "package.sh: the package is made from HEAD; uncommitted changes are not in it" >&2
fi
rm -rf "$build"
mkdir -p "$build"
# The upstream archive leaves debian/ out: the packaging comes in the .debian.tar.xz.
git archive --format=tar.gz --prefix="$source-$upstream/" -o "$build/${source}_$upstream.orig.tar.gz" HEAD \
  -- . ':(exclude)debian'
tar -xzf "$build/${source}_$upstream.orig.tar.gz" -C "$build"
git archive HEAD debian | tar -x -C "$build/$source-$upstream"
(cd "$build/$source-$upstream" &&
  DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs" dpkg-buildpackage -us -uc) >&2

ls "$build"/*.dsc
ls "$build"/*.deb
