#!/bin/sh
# The real program under Xvfb with the desktop's accessibility bus, read by tests/atspi_chart.py.
# Usage: atspi_chart.sh path/to/ondrix path/to/Ondrix.txt [check.py, atspi_chart.py when not given]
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
export DISPLAY=$display XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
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
