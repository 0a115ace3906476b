#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Where a start-up's time goes: the medians of each phase of two probes, run in turn.

Usage: bench/phases.py PAIRS -- A-COMMAND... -- B-COMMAND...
The probes mark their phases when ONDRIX_PHASES is set (bench/phases.h); exec and exit are timed
from here, on the same monotonic clock.
"""
import os
import statistics
import subprocess
import sys
import time

PHASES = ["main", "application", "window", "loaded", "paint", "painted", "closed"]


def run(command):
    start = time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3
    done = subprocess.run(command, env=dict(os.environ, ONDRIX_PHASES="1"),
                          stderr=subprocess.PIPE, text=True, check=True)
    end = time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3
    marks = {}
    for line in done.stderr.splitlines():
        words = line.split()
        if len(words) == 3 and words[0] == "phase":
            marks[words[1]] = float(words[2])
    if list(marks) != PHASES:
        sys.exit(f"{command[0]} marked {list(marks)}, not {PHASES}")
    times = [start] + [marks[name] for name in PHASES] + [end]
    return [later - earlier for earlier, later in zip(times, times[1:])] + [end - start]


def main():
    if len(sys.argv) < 6 or sys.argv[2] != "--" or "--" not in sys.argv[3:]:
        sys.exit(__doc__)
    pairs = int(sys.argv[1])
    split = sys.argv.index("--", 3)
    a, b = sys.argv[3:split], sys.argv[split + 1:]
    run(a), run(b)  # the file cache warmed for both
    runs = {"a": [], "b": []}
    for _ in range(pairs):
        runs["a"].append(run(a))
        runs["b"].append(run(b))
    names = ["exec to " + PHASES[0]] + [f"{x} to {y}" for x, y in zip(PHASES, PHASES[1:])] + \
            [PHASES[-1] + " to exit", "whole"]
    print(f"{'phase (ms, medians)':24} {'A':>8} {'B':>8} {'A - B':>8}")
    for i, name in enumerate(names):
        ma = statistics.median(r[i] for r in runs["a"])
        mb = statistics.median(r[i] for r in runs["b"])
        print(f"{name:24} {ma:8.2f} {mb:8.2f} {ma - mb:8.2f}")


main()
