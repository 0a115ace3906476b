#!/bin/sh
# SPDX-License-Identifier: MIT
# bash completes the people's names after --person and --compare, quoted as the shell needs: each
# reply, read back by bash itself, is the name; and typed into an interactive bash under tmux,
# Tab completes the line to one the program takes.
# Usage: completion_check.sh path/to/ondrix path/to/ondrix.bash-completion
set -u
program=$1
completion=$2
work=$(mktemp -d)
trap 'tmux -L "ondrix-completion-$$" kill-server 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/program" "$work/home"
for name in ondrix ondrix-window ondrix-cli ondrix-vector.so; do cp "$(dirname "$program")/$name" "$work/program/"; done
# A program folder that can be written keeps the list beside the program.
cat >"$work/program/people.json" <<'JSON'
[{"name": "Tom & Jerry", "birth": "1990-05-01"}, {"name": "O'Brien", "birth": "1980-01-02"},
 {"name": "Ann \"Nan\" Lee", "birth": "1970-03-04"}, {"name": "semi;colon, comma", "birth": "2000-01-01"},
 {"name": "back\\slash", "birth": "2001-02-03"}, {"name": "Zoë <b>", "birth": "1981-03-02"},
 {"name": "*", "birth": "1999-09-09"}]
JSON
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LC_ALL=C.UTF-8
status=0
fail() { echo "FAIL: $*"; status=1; }

# The replies of the completion function for a command line's words, one a line, each followed by
# what bash makes of it as a word.
replies() {
    bash --norc --noprofile -c '
        . "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
        _ondrix "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        for reply in "${COMPREPLY[@]}"; do
            eval "set -- $reply" 2>/dev/null || set -- "(no word)"
            printf "%s|%s\n" "$reply" "$1"
        done' sh "$completion" "$@"
}

# Every name, and each read back as itself.
out=$(replies "$work/program/ondrix" --person "")
[ "$(printf '%s\n' "$out" | wc -l)" -eq 7 ] || fail "all seven names: $out"
for name in "Tom & Jerry" "O'Brien" 'Ann "Nan" Lee' "semi;colon, comma" 'back\slash' "Zoë <b>" "*"; do
    printf '%s\n' "$out" | cut -d'|' -f2- | grep -qxF -- "$name" || fail "\"$name\" does not read back: $out"
done
# The star is quoted, not a file name pattern.
printf '%s\n' "$out" | grep -qxF '\*|*' || fail "the star: $out"
# Begun, in another case; after --compare too.
[ "$(replies "$work/program/ondrix" --compare to)" = 'Tom\ \&\ Jerry|Tom & Jerry' ] || fail "to: $(replies "$work/program/ondrix" --compare to)"
[ "$(replies "$work/program/ondrix" --person 'Tom\ \&')" = 'Tom\ \&\ Jerry|Tom & Jerry' ] || fail "typed with backslashes"
# After an opening quote the name goes as it is: bash closes the quote.
[ "$(replies "$work/program/ondrix" --person '"o' | cut -d'|' -f1)" = "O'Brien" ] || fail "after a quote: $(replies "$work/program/ondrix" --person '"o')"
# Other options are not names.
replies "$work/program/ondrix" --date "" | grep -q "Jerry" && fail "names after --date"

# Interactive bash under tmux: Tab completes, and the completed line runs.
socket="ondrix-completion-$$"
cat >"$work/bashrc" <<EOF
. "$completion"
PS1='$ '
cd "$work/program"
EOF
# Waits until the pane shows the text (at most ten seconds), then gives the screen.
screen_with() {
    for _ in $(seq 100); do
        screen=$(tmux -L "$socket" capture-pane -p)
        printf '%s\n' "$screen" | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}
tmux -L "$socket" -f /dev/null new-session -d -x 200 -y 20 "bash --rcfile $work/bashrc --noprofile -i"
screen_with '$' || fail "no prompt"
tmux -L "$socket" send-keys "./ondrix --compare O" Tab
screen_with "O\\'Brien" || fail "--compare O: $screen"
tmux -L "$socket" send-keys -- "--person tom" Tab
screen_with 'Jerry' || fail "--person tom: $screen"
tmux -L "$socket" send-keys Enter
screen_with 'Mean:' || fail "the completed line did not run: $screen"
printf '%s\n' "$screen" | grep -qF "./ondrix --compare O\\'Brien --person Tom\\ \\&\\ Jerry" || fail "the completed line: $screen"
printf '%s\n' "$screen" | grep -q "^Mean: [0-9]* %" || fail "the line's output: $screen"
exit $status
