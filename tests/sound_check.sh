#!/bin/sh
# SPDX-License-Identifier: MIT
# The real window's P heard on a real sound server: Xvfb, the desktop's accessibility bus, and a
# PulseAudio server of the test's own with a null sink, whose monitor tests/sound_check.py records.
# Usage: sound_check.sh path/to/ondrix path/to/Ondrix.txt
set -u
program=$1
about=$2
work=$(mktemp -d)
mkdir "$work/program" "$work/pulse" "$work/home"
cp "$program" "$(dirname "$program")/ondrix-window" "$(dirname "$program")/ondrix-cli" "$(dirname "$program")/ondrix-vector.so" \
   "$(dirname "$program")/ondrix-sound.so" "$about" "$work/program/"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/support/xvfb.sh"
start_xvfb 1024x768x24 "$work" || exit 1
cat >"$work/pulse/server.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native
load-module module-null-sink sink_name=ondrix_check rate=44100 channels=2
set-default-sink ondrix_check
PA
HOME=$work/home XDG_RUNTIME_DIR=$work/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --disallow-exit -F "$work/pulse/server.pa" --log-target=file:"$work/pulse/log" >/dev/null 2>&1 &
pulse=$!
trap 'kill $xvfb $pulse 2>/dev/null; wait $pulse 2>/dev/null; rm -rf "$work"' EXIT
export PULSE_SERVER=unix:$work/pulse/native SOUND_SERVER_PID=$pulse
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "FAIL: the sound server did not start"; cat "$work/pulse/log"; exit 1; }
export HOME=$work/home XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
dbus-run-session -- sh -c '
    . "$2/support/xvfb.sh"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    wait_for_accessibility_bus || exit 1
    /usr/bin/python3 "$1" "$0"
    ' "$work" "$here/sound_check.py" "$here"
