#!/bin/sh
# SPDX-License-Identifier: MIT
# The manual page as man shows it: groff finds nothing to warn about, it has a manual's sections,
# it names every option the program takes, and its examples print what the program prints.
# Usage: manual_check.sh path/to/ondrix path/to/ondrix.1
set -u
program=$1
page=$2
status=0
fail() { echo "FAIL: $*"; status=1; }
export LC_ALL=C.UTF-8 MANWIDTH=80

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
text=$(man --warnings -l "$page" 2>"${TMPDIR:-/tmp}/manual_check.$$") || fail "man -l failed"
[ -s "${TMPDIR:-/tmp}/manual_check.$$" ] && fail "man -l warns: $(cat "${TMPDIR:-/tmp}/manual_check.$$")"
rm -f "${TMPDIR:-/tmp}/manual_check.$$"

# The sections, in order, and the name in lower case as whatis reads it.
heads=$(printf '%s\n' "$text" | grep -E '^[A-Z][A-Z ]+$' | tr '\n' ',')
[ "$heads" = "NAME,SYNOPSIS,DESCRIPTION,OPTIONS,EXIT STATUS,FILES,EXAMPLES,SEE ALSO," ] || fail "sections: $heads"
printf '%s\n' "$text" | grep -qx '       ondrix - plot your biorhythms, or print them for scripts' || fail "NAME line"
for words in "Crucial days" "How two people fit" "Gregorian" "people.json" "Ondrix.dat" "view.json" \
    "org.example.Ondrix-reminder.desktop" "rounds to 0 %"; do
    printf '%s\n' "$text" | grep -qF "$words" || fail "the page does not say \"$words\""
done
# The three exit statuses, each under EXIT STATUS.
statuses=$(printf '%s\n' "$text" | sed -n '/^EXIT STATUS$/,/^FILES$/p' | grep -oE '^       [0-9] ' | tr -d ' \n')
[ "$statuses" = "012" ] || fail "exit statuses: $statuses"

# Every option of --help is in the page, and every option of the page in --help.
helped=$("$program" --help | grep -oE -- '--[a-z][a-z-]+' | grep -v -- '--help-all' | sort -u)
documented=$(printf '%s\n' "$text" | sed -n '/^OPTIONS$/,/^EXIT STATUS$/p' | grep -oE -- '--[a-z][a-z-]+' | sort -u)
[ "$helped" = "$documented" ] || fail "options differ: $(printf '%s\n' "$helped" "$documented" | sort | uniq -u | tr '\n' ' ')"

# The examples' output is the program's.
example=$(printf '%s\n' "$text" | sed -n '/\$ ondrix --birth 1979-10-24 --date 2001-04-30/,/Average/p' | tail -n +2 | sed 's/^ \{14\}//')
[ "$example" = "$("$program" --birth 1979-10-24 --date 2001-04-30)" ] || fail "the legend example: $example"
example=$(printf '%s\n' "$text" | sed -n '/\$ ondrix --compare 2000-03-01 --birth 2000-02-28/,/Mean/p' | tail -n +2 | sed 's/^ \{14\}//')
[ "$example" = "$("$program" --compare 2000-03-01 --birth 2000-02-28)" ] || fail "the compare example: $example"
exit $status
