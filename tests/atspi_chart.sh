#!/bin/sh
# SPDX-License-Identifier: MIT
# The real program under Xvfb with the desktop's accessibility bus, read by a check script
# (tests/atspi_chart.py when none is given). The program's output is in $ONDRIX_WORK/ondrix.log,
# printed when the check fails; its autostart entry goes to $ONDRIX_WORK/config, never the user's.
# Usage: atspi_chart.sh path/to/ondrix path/to/Ondrix.txt [check.py]
set -u
program=$1
about=$2
here=$(cd "$(dirname "$0")" && pwd)
check=${3:-$here/atspi_chart.py}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
cp "$program" "$(dirname "$program")/ondrix-window" "$(dirname "$program")/ondrix-cli" "$(dirname "$program")/ondrix-vector.so" "$about" "$work/"
. "$here/support/xvfb.sh"
start_xvfb 1024x768x24 "$work" || exit 1
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data ONDRIX_WORK=$work QT_QPA_PLATFORM=xcb
# Qt speaks AT-SPI when the desktop says a screen reader runs; here it is told to, always.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
dbus-run-session -- sh -c '
    . "$2/support/xvfb.sh"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    wait_for_accessibility_bus || exit 1
    "$0/ondrix" >"$0/ondrix.log" 2>&1 &
    app=$!
    /usr/bin/python3 "$1"
    result=$?
    kill $app 2>/dev/null
    if [ $result -ne 0 ]; then
        echo "The program printed:"
        cat "$0/ondrix.log"
    fi
    exit $result' "$work" "$check" "$here"
