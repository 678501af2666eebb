#!/usr/bin/env bash
# Makes the Japanese UTF-8 locale (ja_JP.UTF-8) when the system lacks it.
set -euo pipefail
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen ja_JP.UTF-8
fi
