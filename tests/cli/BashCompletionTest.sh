#!/usr/bin/env bash
# yoriyori-page's completion in an interactive bash on a terminal, with bash-completion
# loaded and without it. Tab completes a word, M-* inserts every candidate; then C-t
# prints the words of the line as bash reads them and clears it, also when completion
# left a quote open.
#   BashCompletionTest.sh COMPLETION [BASH_COMPLETION]
set -euo pipefail
completion=$(realpath "$1")
loader=${2:-/usr/share/bash-completion/bash_completion}
if [[ ! -r $loader ]]; then
  echo "bash-completion is missing ($loader); scripts/install-deps.sh installs it" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tree"
cd "$work/tree"
mkdir "my site" "my*star" -- -dash "it's \$HOME" $'odd\xff'
touch "my notes.txt" mypage.html

# Each line typed, and the words C-t then shows ("|" between them).
typed=(
  'yoriyori-page my\e*'
  'yoriyori-page my\\ s\t'
  'yoriyori-page "my s\t'
  'yoriyori-page it\t'
  'yoriyori-page od\t'
  'yoriyori-page --ti\t'
  'yoriyori-page -- -\e*'
  'yoriyori-page -o -- -\e*'
  'yoriyori-page -o my\\ n\t'
  'yoriyori-page --output=my\\ n\t'
  'yoriyori-page --output=\e*'
  'yoriyori-page -omy\\ n\t'
  'yoriyori-page -- -omy\e*'
)
expected=(
  'my site|my*star'
  'my site/'
  'my site/'
  "it's \$HOME/"
  $'odd\xff/'
  '--titles'
  '--|-dash'
  '-o|--|--|--gif|--help|--html|--jpg|--mid|--output|--titles|--txt|--version|-V|-h|-o'
  '-o|my notes.txt'
  '--output=my notes.txt'
  $'--output=-dash|it\'s $HOME|my notes.txt|my site|my*star|mypage.html|odd\xff'
  '-omy notes.txt'
  '--|-omy'
)
status=0
for mode in with without; do
  {
    [[ $mode == with ]] && echo "source '$loader'"
    echo "source '$completion'"
    echo "bind 'set enable-bracketed-paste off'"
    echo 'show_words() {'
    echo '  local words IFS="|"'
    echo '  if eval "words=($READLINE_LINE)" 2>/dev/null; then printf "WORDS<%s>\n" "${words[*]:1}"'
    echo '  else printf "WORDS<unfinished: %s>\n" "$READLINE_LINE"; fi'
    echo '  READLINE_LINE='
    echo '}'
    echo "bind -x '\"\\C-t\": show_words'"
  } >../rc
  input=
  for line in "${typed[@]}"; do input+=$(printf "$line")$'\024'; done
  mapfile -t got < <(INPUTRC=/dev/null HISTFILE=/dev/null TERM=dumb LC_ALL=C.UTF-8 \
    script -qec "bash --noprofile --rcfile ../rc -i" /dev/null <<<"${input}exit" | LC_ALL=C sed -n 's/^WORDS<\(.*\)>\r*$/\1/p')
  for i in "${!typed[@]}"; do
    if [[ ${got[i]-(nothing)} != "${expected[i]}" ]]; then
      printf '%s bash-completion: %s\n  gave     %q\n  expected %q\n' "$mode" "${typed[i]}" "${got[i]-(nothing)}" \
        "${expected[i]}" >&2
      status=1
    fi
  done
done
exit $status
