#!/usr/bin/env bash
# Builds the Debian package yoriyori_<version>-1_<arch>.deb in build-package/ (CPack, from
# the install rules under /usr, with Debian's compiler and linker flags and hardening) and
# prints its path as the last line.
#   JOBS  parallel build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file
build="$PWD/build-package"
jobs="${JOBS:-$(nproc)}"

# The flags Debian builds its packages with; CMake reads them when it first configures.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
export CXXFLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)"
export LDFLAGS="$(flags LDFLAGS)"
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j"$jobs" --target yoriyori yoriyori-page yoriyori_compressed_docs
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/yoriyori_*.deb
