#!/bin/sh
# SPDX-License-Identifier: MIT
# The real program on a headless Weston, natively under Wayland: it starts, names itself by its
# desktop entry's id, maps its window, and on SIGTERM saves its record and exits 0, with nothing
# on standard error. Exits 77 (skipped) only where Weston cannot start.
# Usage: wayland_session.sh path/to/ondrix path/to/Ondrix.txt
set -u
program=$1
about=$2
. "$(dirname "$0")/checks.sh"

work=$(mktemp -d)
runtime=$work/runtime
mkdir -m 700 "$runtime"
trap 'kill $compositor 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-ondrix QT_QPA_PLATFORM=wayland
unset DISPLAY

weston --backend=headless-backend.so --socket=$WAYLAND_DISPLAY --idle-time=0 --no-config \
    >"$work/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    sleep 0.05
done
if [ ! -S "$runtime/$WAYLAND_DISPLAY" ]; then
    echo "SKIP: Weston could not start here:"
    cat "$work/weston.log"
    exit 77
fi

run() {  # folder, then the environment to add
    dir=$1
    shift
    mkdir -p "$dir"
    cp "$program" "$(dirname "$program")/ondrix-window" "$(dirname "$program")/ondrix-cli" "$(dirname "$program")/ondrix-vector.so" "$about" "$dir/"
    env "$@" "$dir/ondrix" >"$dir/out" 2>"$dir/err" &
    pid=$!
    for _ in $(seq 200); do
        [ -e "$dir/Ondrix.dat" ] && break
        sleep 0.05
    done
    sleep 1
    kill -TERM "$pid"
    wait "$pid"
}

# The protocol as the program speaks it, to see the window named and mapped.
run "$work/traced" WAYLAND_DEBUG=client
check "under Wayland the program ends normally on SIGTERM" [ "$?" -eq 0 ]
check "it names itself by its desktop entry" grep -q 'set_app_id("org.example.Ondrix")' "$work/traced/err"
check "it maps its window: a buffer is attached to its surface" grep -qE 'wl_surface@[0-9]+\.attach\(wl_buffer@' "$work/traced/err"

run "$work/quiet"
check "under Wayland the record is saved on SIGTERM" [ "$(wc -c <"$work/quiet/Ondrix.dat")" -eq 44 ]
check "nothing on standard error" [ ! -s "$work/quiet/err" ]
[ -s "$work/quiet/err" ] && cat "$work/quiet/err"
finish
