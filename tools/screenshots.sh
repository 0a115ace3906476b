#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts the real program under Xvfb, opens each page and writes PNG screenshots to docs/.
# Usage: tools/screenshots.sh [path/to/ondrix]   (needs xvfb, xdotool and imagemagick)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/default/ondrix}
scale=${QT_SCALE_FACTOR:-1}
suffix=""
[ "$scale" = 1 ] || suffix="-x$scale"

work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$program" "$(dirname "$program")/ondrix-window" "$(dirname "$program")/ondrix-cli" "$(dirname "$program")/ondrix-vector.so" "$root/resources/Ondrix.txt" "$work/"

display=:$((90 + $$ % 9))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display"
QT_SCALE_FACTOR=$scale "$work/ondrix" >/dev/null 2>&1 &
app=$!

window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Ondrix $' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"

shot() {  # tab x offset in logical pixels, page name
    xdotool mousemove $((X + $1 * scale)) $((Y + 24 * scale)) click 1
    sleep 0.5
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$root/docs/$2$suffix.png"
    echo "docs/$2$suffix.png"
}
shot 45 settings
shot 120 graph
shot 215 about

# The Calendar window from the chart's menu (the sixth item, after Days…): its month, then its year.
xdotool mousemove $((X + 120 * scale)) $((Y + 24 * scale)) click 1
sleep 0.5
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
sleep 0.5
xdotool key --delay 100 Down Down Down Down Down Down Return
calendar=""
for _ in $(seq 50); do
    calendar=$(xdotool search --name '^Calendar$' 2>/dev/null | head -n 1) && [ -n "$calendar" ] && break
    sleep 0.1
done
[ -n "$calendar" ] || { echo "the Calendar window did not appear" >&2; exit 1; }
sleep 0.8
calendar_shot() {  # page name
    eval "$(xdotool getwindowgeometry --shell "$calendar")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$root/docs/$1$suffix.png"
    echo "docs/$1$suffix.png"
}
calendar_shot calendar-month
xdotool windowfocus --sync "$calendar" key alt+y
sleep 0.8
calendar_shot calendar-year

# A second run over a list of people, Anna shown: the chart's menu, the People dialog, and a
# comparison on the chart with its key under it, Ben compared from the People dialog (the chart
# menu's seventh item) by the keys.
kill "$app"
wait "$app" 2>/dev/null || true
cat > "$work/people.json" <<'PEOPLE'
[
  {"name": "Anna", "birth": "1979-10-24"},
  {"name": "Ben", "birth": "1981-03-02"},
  {"name": "Łucja", "birth": "2012-07-15"},
  {"name": "Zoë", "birth": "2015-11-30"}
]
PEOPLE
QT_SCALE_FACTOR=$scale "$work/ondrix" --open --person Anna >/dev/null 2>&1 &
app=$!
window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Ondrix $' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear again" >&2; exit 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
main_x=$X main_y=$Y main_width=$WIDTH main_height=$HEIGHT
xdotool mousemove $((X + 120 * scale)) $((Y + 24 * scale)) click 1
sleep 0.5
xdotool mousemove $((X + WIDTH / 2)) $((Y + 64 * scale)) click 3
sleep 0.5
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$root/docs/context-menu$suffix.png"
echo "docs/context-menu$suffix.png"
xdotool key --delay 100 Down Down Down Down Down Down Down Return
wait_for() {  # window title
    for _ in $(seq 50); do
        found=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$found" ] && { echo "$found"; return; }
        sleep 0.1
    done
    echo "the $1 window did not appear" >&2
    exit 1
}
people=$(wait_for People)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$people")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$root/docs/people$suffix.png"
echo "docs/people$suffix.png"
# The list has the focus on Anna, who is shown; Ben is next, and Compare… the fifth button on.
xdotool windowfocus --sync "$people" key --delay 100 Down Tab Tab Tab Tab Tab space
compare=$(wait_for Compare)
sleep 0.5
# From the figures the next in turn is Show on Chart, laid out before Close.
xdotool windowfocus --sync "$compare" key --delay 100 Tab space
sleep 0.5
xdotool windowfocus --sync "$people" key Escape
sleep 0.8
import -window root -crop "${main_width}x${main_height}+${main_x}+${main_y}" "$root/docs/compare-chart$suffix.png"
echo "docs/compare-chart$suffix.png"
