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
                          stderr=subprocess.PIPE, text=True)
    end = time.clock_gettime(time.CLOCK_MONOTONIC) * 1e3
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed (status {done.returncode}):\n{done.stderr}")
    marks = [line.split()[1:] for line in done.stderr.splitlines()
             if line.startswith("phase ") and len(line.split()) == 3]
    if [name for name, _ in marks] != PHASES:
        sys.exit(f"{command[0]} marked {[name for name, _ in marks]}, not {PHASES}")
    times = [start] + [float(at) for _, at in marks] + [end]
    return [later - earlier for earlier, later in zip(times, times[1:])] + [end - start]


def main():
    args = sys.argv[1:]
    if len(args) < 4 or not args[0].isdigit() or int(args[0]) < 1 or args[1] != "--" or args.count("--") != 2:
        sys.exit(__doc__)
    pairs = int(args[0])
    split = args.index("--", 2)
    a, b = args[2:split], args[split + 1:]
    if not a or not b:
        sys.exit(__doc__)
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
