#!/usr/bin/env bash
# The manual pages of yoriyori-page, English and Japanese, name the options and the exit
# codes that its --help names in the same language.
#   ManPagesTest.sh MAN_FOLDER PROGRAM
set -euo pipefail
man=$1
program=$2

# The options a text names, sorted: "--" and a word, "--" alone, or "-" and one letter (of
# "-oNAME" too), where no letter or dash comes before (not the "-page" of "yoriyori-page").
options() {
  grep -oP '(?<![[:alnum:]\\-])(--[a-z]+|--(?![[:alnum:]-])|-[A-Za-z])' | sort -u | paste -sd' '
}
# A man page's source as it reads: "\-" a dash, without font changes.
as_read() { sed 's/\\-/-/g; s/\\f[BIRP]//g' "$1"; }
# The exit codes of a --help text, after its heading: numbers that stand alone before a blank.
help_codes() { sed -n "/^$1/,\$p" | grep -oP '(?<![[:alnum:]])[0-9](?= )' | paste -sd' '; }
# The exit codes of a man page: each ".B N" after ".TP" in its section.
man_codes() {
  awk -v section=".SH $1" '$0 == section { inside = 1; next } /^\.SH / { inside = 0 } inside' "$2" |
    grep -A1 '^\.TP' | sed -n 's/^\.B \([0-9]\)$/\1/p' | paste -sd' '
}

status=0
check() {
  if [[ $2 != "$3" ]]; then
    printf '%s differ:\n  --help:   %s\n  man page: %s\n' "$1" "$2" "$3" >&2
    status=1
  fi
}
for language in en ja; do
  if [[ $language == en ]]; then
    page=$man/yoriyori-page.1 messages=en_US.UTF-8 heading='Exit status:' section='EXIT STATUS'
  else
    page=$man/ja/yoriyori-page.1 messages=ja_JP.UTF-8 heading='終了コード:' section='終了ステータス'
  fi
  help=$(LC_ALL= LANG=C.UTF-8 LC_MESSAGES=$messages "$program" --help)
  check "$language options" "$(options <<<"$help")" "$(as_read "$page" | options)"
  codes=$(help_codes "$heading" <<<"$help")
  [[ -n $codes ]] || { echo "$language: --help names no exit codes" >&2; status=1; }
  check "$language exit codes" "$codes" "$(man_codes "$section" "$page")"
done
exit $status
