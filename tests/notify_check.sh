#!/bin/sh
# SPDX-License-Identifier: MIT
# "ondrix --notify" against a real notification server (dunst) on a private session bus under
# Xvfb, the calls seen by dbus-monitor; and on a bus without any notification service.
# Usage: notify_check.sh path/to/ondrix
set -u
program=$1
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/support/xvfb.sh"
start_xvfb 800x600x24 "$work" || exit 1
cp "$program" "$(dirname "$program")/ondrix-window" "$(dirname "$program")/ondrix-cli" "$(dirname "$program")/ondrix-vector.so" "$work/"
printf '[{"name": "Anna", "birth": "1979-10-24"}, {"name": "Ben", "birth": "1979-10-25"}, {"name": "Cy", "birth": "1950-01-01"}]' \
    >"$work/people.json"
export XDG_RUNTIME_DIR=$work HOME=$work XDG_CONFIG_HOME=$work/config
mkdir -p "$work/config/dunst"
# Closed after two seconds, so that the program, which waits for a click, ends.
printf '[global]\n    timeout = 2\n' >"$work/config/dunst/dunstrc"

# A bus that knows no services at all: the words go to standard output.
cat >"$work/bare-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
dbus-run-session --config-file="$work/bare-bus.conf" -- sh -c '
    "$0/ondrix" --notify --birth 1979-10-24 --date 1979-10-24 >"$0/printed.txt"
    echo "exit $?" >>"$0/printed.txt"' "$work"

dbus-run-session -- sh -c '
    work=$0
    dbus-monitor --session "interface=org.freedesktop.Notifications,member=Notify" >"$work/calls.txt" 2>&1 &
    monitor=$!
    dunst >"$work/dunst.log" 2>&1 &
    daemon=$!
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q true && break
        sleep 0.1
    done
    "$work/ondrix" --notify --birth 1979-10-24 --date 1979-10-24 >"$work/one.txt"
    echo "exit $?" >>"$work/one.txt"
    # The list of people, nobody chosen: one notification for each whose day is crucial.
    "$work/ondrix" --notify --date 1998-09-14 >"$work/list.txt"
    echo "exit $?" >>"$work/list.txt"
    sleep 0.5
    kill $monitor $daemon 2>/dev/null' "$work" 2>/dev/null

# A server that owns the name and never answers; a list in which five are crucial. One notice is
# tried, given up within seconds (timeout ends a program still waiting after 20), and the words
# for everyone are printed instead.
printf '[{"name": "A1", "birth": "1979-10-24"}, {"name": "A2", "birth": "1979-10-24"}, {"name": "A3", "birth": "1979-10-24"},
 {"name": "A4", "birth": "1979-10-24"}, {"name": "A5", "birth": "1979-10-24"}, {"name": "Ben", "birth": "1979-10-25"}]' \
    >"$work/silent-people.json"
mkdir -p "$work/silent"
cp "$work/ondrix" "$work/ondrix-window" "$work/ondrix-cli" "$work/ondrix-vector.so" "$work/silent/"
mv "$work/silent-people.json" "$work/silent/people.json"
dbus-run-session --config-file="$work/bare-bus.conf" -- sh -c '
    work=$0
    dbus-monitor --session "interface=org.freedesktop.Notifications" >"$work/silent-calls.txt" 2>&1 &
    monitor=$!
    /usr/bin/python3 "$1" silent >"$work/silent-server.txt" &
    server=$!
    for _ in $(seq 100); do grep -q ready "$work/silent-server.txt" && break; sleep 0.1; done
    timeout 20 "$work/silent/ondrix" --notify --date 1979-10-24 >"$work/silent.txt"
    echo "exit $?" >>"$work/silent.txt"
    sleep 0.3
    kill $monitor $server 2>/dev/null' "$work" "$(dirname "$0")/fake_notifications.py"

# A server that closes each notification at once, telling the bus before it answers: the program
# hears it and ends (timeout ends one still waiting after 20 s).
dbus-run-session --config-file="$work/bare-bus.conf" -- sh -c '
    work=$0
    /usr/bin/python3 "$1" hasty >"$work/hasty-server.txt" &
    server=$!
    for _ in $(seq 100); do grep -q ready "$work/hasty-server.txt" && break; sleep 0.1; done
    timeout 20 "$work/silent/ondrix" --notify --date 1979-10-24 >"$work/hasty.txt"
    echo "exit $?" >>"$work/hasty.txt"
    kill $server 2>/dev/null' "$work" "$(dirname "$0")/fake_notifications.py"

status=0
fail() { echo "FAIL: $*"; status=1; }
grep -q ready "$work/silent-server.txt" || fail "the silent server did not start"
grep -q ready "$work/hasty-server.txt" || fail "the hasty server did not start"
grep -q '^exit 0$' "$work/hasty.txt" || fail "a server that closes at once: still waiting: $(cat "$work/hasty.txt")"
grep -q '^exit 0$' "$work/silent.txt" || fail "a silent server: not given up in time: $(cat "$work/silent.txt")"
grep -q '^Crucial day on Wednesday, Oct 24 1979 for A1, A2, A3 and 2 others$' "$work/silent.txt" || fail "a silent server: the words: $(cat "$work/silent.txt")"
[ "$(grep -c 'member=Notify\|member=GetCapabilities' "$work/silent-calls.txt")" -le 1 ] || fail "more than one call to a silent server"
grep -q '^Crucial day on Wednesday, Oct 24 1979 for Anna: Emotional, Physical, Intellectual$' "$work/printed.txt" || fail "without a service: $(cat "$work/printed.txt")"
grep -q '^exit 0$' "$work/printed.txt" || fail "without a service, exit status"
grep -q '^exit 0$' "$work/one.txt" || fail "with dunst, exit status: $(cat "$work/one.txt")"
[ "$(grep -c '^   string "Ondrix"$' "$work/calls.txt")" -ge 1 ] || fail "no Notify call with the app name Ondrix"
grep -q 'string "Crucial day on Wednesday, Oct 24 1979 for Anna: Emotional, Physical, Intellectual"' "$work/calls.txt" || fail "summary, named from the list"
grep -q 'string "desktop-entry"' "$work/calls.txt" || fail "no desktop-entry hint"
grep -q 'string "org.example.Ondrix"' "$work/calls.txt" || fail "no icon or desktop entry org.example.Ondrix"
grep -q 'string "default"' "$work/calls.txt" || fail "no default action"
# 1998-09-14 is day 6,900 for Anna (a multiple of 23: physical), 6,899 for Ben and 17,788 for Cy,
# crucial in no cycle (their remainders by 23, 14 and 33 are 22, 11, 2 and 9, 8, 1).
grep -q 'string "Crucial day on Monday, Sep 14 1998 for Anna: Physical"' "$work/calls.txt" || fail "the list: $(grep Crucial "$work/calls.txt")"
grep -q 'for Ben' "$work/calls.txt" && fail "Ben's day is not crucial"
grep -q 'for Cy' "$work/calls.txt" && fail "Cy's day is not crucial"
[ $status -eq 0 ] || { echo "--- calls"; cat "$work/calls.txt"; }
exit $status
