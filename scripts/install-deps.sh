#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tool need, when missing;
# a script that needs more names them as arguments. An argument with a slash is a source
# tree (./ is this one): the Build-Depends of its debian/control, installed by
# `apt-get build-dep` when dpkg-checkbuilddeps finds one missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libicu-dev libgtest-dev
)
packages+=(qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-l10n-tools qt6-tools-dev libgl-dev fonts-ipafont-gothic xdg-utils xvfb xauth imagemagick tree fd-find strace)
# The completion's test runs it in bash with bash-completion loaded.
packages+=(bash-completion)
trees=()
for argument in "$@"; do
  case $argument in
    */*) trees+=("$argument") ;;
    *) packages+=("$argument") ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
unmet_trees=()
for tree in "${trees[@]}"; do
  (cd "$tree" && dpkg-checkbuilddeps >/dev/null 2>&1) || unmet_trees+=("$tree")
done
[ ${#missing[@]} -eq 0 ] && [ ${#unmet_trees[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
# A machine that has never fetched the package lists cannot find anything yet.
if [ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial)" ] ||
   { [ ${#missing[@]} -gt 0 ] && ! apt-cache show "${missing[0]}" >/dev/null 2>&1; }; then
  $sudo apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
for tree in "${unmet_trees[@]}"; do
  echo "Installing the Build-Depends of $tree"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends "$tree"
done
