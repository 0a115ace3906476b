#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs every benchmark of a release build and ends with one line per figure.
# Usage: bench/run.sh [build-folder]
set -eu
build=${1:-build/release}
bin=$build/bench
# Whole processes: with 25 pairs the median under Xvfb moved from 0.97 to 1.12 between runs of
# the same binaries, with 100 by 0.02; a pair takes a tenth of a second at most.
pairs=${BENCH_PAIRS:-100}
work=$(mktemp -d)
trap 'kill ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
# The start-up probe reads its settings and About text from this folder; the About text ships
# beside the program, and laying it out and painting it is part of every real start-up.
cp "$(dirname "$0")/../resources/Ondrix.txt" "$work/"

QT_QPA_PLATFORM=offscreen "$bin/proc_timer" "$pairs" startup_ratio \
    -- "$bin/startup_probe" "$work" -- "$bin/floor_probe" >"$work/offscreen.txt"

if command -v Xvfb >/dev/null; then
    display=:$((50 + $$ % 40))
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    DISPLAY=$display QT_QPA_PLATFORM=xcb "$bin/proc_timer" "$pairs" startup_ratio_x11 \
        -- "$bin/startup_probe" "$work" -- "$bin/floor_probe" >"$work/x11.txt"
    # At pixel ratio 2, the program and the floor alike.
    DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$bin/proc_timer" "$pairs" startup_ratio_x11_x2 \
        -- "$bin/startup_probe" "$work" -- "$bin/floor_probe" >"$work/x11_x2.txt"
    # Seen from the server: exec of the program (its launcher included) until its window is
    # mapped, against the floor's window. A copy, so that the record it keeps beside itself is
    # not the build's.
    mkdir "$work/program"
    cp "$build/ondrix" "$build/ondrix-window" "$build/ondrix-cli" "$build/ondrix-vector.so" "$work/Ondrix.txt" "$work/program/"
    DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work "$bin/map_timer" 30 window_mapped_ratio \
        -- "$work/program/ondrix" -- "$bin/floor_probe" >"$work/mapped.txt"
fi

# The command line, with no display at all: the legend against a QCoreApplication that prints a
# line, and the time a chart takes to be drawn into an SVG file.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/proc_timer" "$pairs" cli_legend_ratio \
    -- "$build/ondrix" --legend --date 2001-04-30 -- "$bin/cli_floor" >"$work/cli.txt"
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/proc_timer" 20 cli_chart \
    -- "$build/ondrix" --chart "$work/chart.svg" --date 2001-04-30 -- "$bin/cli_floor" >"$work/cli_chart.txt"

# The Calendar window: opened, stepped a month, its year drawn; the median of eleven processes.
for run in 1 2 3 4 5 6 7 8 9 10 11; do
    QT_QPA_PLATFORM=offscreen "$bin/calendar_probe" "$work"
done >"$work/calendar_runs.txt"
for figure in calendar_open_ms calendar_step_ms year_draw_ms; do
    sed -n "s/^$figure: //p" "$work/calendar_runs.txt" | sort -n | sed -n 6p | sed "s/^/$figure: /"
done >"$work/calendar.txt"
rm "$work/calendar_runs.txt"

QT_QPA_PLATFORM=offscreen "$bin/bench_inprocess" >"$work/inprocess.txt"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$bin/bench_inprocess" >"$work/inprocess_x2.txt"

cat "$work"/*.txt >"$work/all.txt"
echo "--- details"
grep -E '_(rss|ms)|step_us' "$work/all.txt" || true
echo "--- figures"
for figure in startup_ratio startup_ratio_x11 startup_ratio_x11_x2 window_mapped_ratio redraw_ratio redraw_us redraw_ratio_x2 redraw_us_x2 \
    step_cost_ratio rss_growth_mib cli_legend_ratio cli_chart_ms calendar_open_ms calendar_step_ms year_draw_ms; do
    grep -E "^$figure: " "$work/all.txt" || true
done
sed -n 's/^startup_ratio_rss: /rss_ratio: /p' "$work/all.txt"

# Every figure over its line, one line each, so that a change that crosses one is seen when it is
# made. The lines are docs/performance.md's goals.
echo "--- over the line"
awk '
    BEGIN {
        line["startup_ratio_x11"] = 1.10; line["startup_ratio_x11_x2"] = 1.10; line["rss_ratio"] = 1.12
        line["window_mapped_ratio"] = 1.10
        line["redraw_ratio"] = 1.10; line["redraw_ratio_x2"] = 1.10; line["step_cost_ratio"] = 1.05
        line["rss_growth_mib"] = 1; line["cli_legend_ratio"] = 1.5
        line["calendar_open_ms"] = 16.7; line["calendar_step_ms"] = 16.7; line["year_draw_ms"] = 50
    }
    { sub(/^startup_ratio_rss:/, "rss_ratio:") }
    {
        name = $1; sub(/:$/, "", name)
        if ((name in line) && $2 + 0 > line[name]) { printf "OVER %s %s > %s\n", name, $2, line[name]; over = 1 }
    }
    END { if (!over) print "none" }
' "$work/all.txt"
