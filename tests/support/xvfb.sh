# SPDX-License-Identifier: MIT
# Sourced by the checks that need an X server. Xvfb chooses a display no other server holds and
# tells its number once it accepts clients, so checks that run side by side, or one right after
# another while the last server is still going away, never share a display or start too early.
# Usage: start_xvfb WIDTHxHEIGHTxDEPTH FOLDER   sets and exports DISPLAY, and sets xvfb to its pid.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$2/display-number" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
        grep -q '^[0-9][0-9]*$' "$2/display-number" 2>/dev/null && break
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$2/display-number" 2>/dev/null || { echo "FAIL: Xvfb did not start"; return 1; }
    DISPLAY=:$(cat "$2/display-number")
    export DISPLAY
}

# Waits until the session bus has the desktop's accessibility bus, which toolkits ask for at start.
wait_for_accessibility_bus() {
    for _ in $(seq 200); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && return 0
        sleep 0.1
    done
    echo "FAIL: the accessibility bus did not start"
    return 1
}
