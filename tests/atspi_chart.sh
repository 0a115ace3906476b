#!/bin/sh
# SPDX-License-Identifier: MIT
# The real program under Xvfb with the desktop's accessibility bus, read by a check script
# (tests/atspi_chart.py when none is given). The program's output is in $ONDRIX_WORK/ondrix.log;
# its autostart entry goes to $ONDRIX_WORK/config, never the user's.
# Usage: atspi_chart.sh path/to/ondrix path/to/Ondrix.txt [check.py]
set -u
program=$1
about=$2
check=${3:-$(dirname "$0")/atspi_chart.py}
work=$(mktemp -d)
cp "$program" "$(dirname "$program")/ondrix-window" "$(dirname "$program")/ondrix-cli" "$about" "$work/"
display=:$((60 + $$ % 30))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config ONDRIX_WORK=$work QT_QPA_PLATFORM=xcb
# Qt speaks AT-SPI when the desktop says a screen reader runs; here it is told to, always.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 2
    "$0/ondrix" >"$0/ondrix.log" 2>&1 &
    app=$!
    /usr/bin/python3 "$1"
    result=$?
    kill $app 2>/dev/null
    exit $result' "$work" "$check"
