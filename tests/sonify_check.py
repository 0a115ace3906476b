#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""ondrix --sonify: the WAV read back by Python's wave module, its tones measured against pitches
worked out here from the cycles alone.
Usage: sonify_check.py path/to/ondrix"""
import math
import os
import shutil
import subprocess
import sys
import tempfile

import numpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sweeptrack  # noqa: E402

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def lround(x):
    return int(math.floor(x + 0.5)) if x >= 0 else -int(math.floor(-x + 0.5))


PERIODS = {"physical": 23, "emotional": 28, "intellectual": 33}


def worked_pitch(cycle, n):
    """-100 % is 220 Hz, +100 % 880 Hz, on a logarithmic scale, from the whole percentage."""
    value = lround(100 * math.sin(2 * math.pi * math.fmod(n, PERIODS[cycle]) / PERIODS[cycle]))
    return 220 * 4 ** ((value + 100) / 200), value


work = tempfile.mkdtemp()
# In a folder of its own, whose settings are the test's.
folder = os.path.join(work, "program")
os.makedirs(folder)
for name in ("ondrix", "ondrix-window", "ondrix-cli", "ondrix-vector.so"):
    shutil.copy(os.path.join(os.path.dirname(sys.argv[1]), name), folder)
program = os.path.join(folder, "ondrix")
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
env.update(HOME=work, XDG_CONFIG_HOME=os.path.join(work, ".config"), XDG_RUNTIME_DIR=work, LC_ALL="C.UTF-8")


def run(*arguments):
    done = subprocess.run([program, *arguments], capture_output=True, env=env, timeout=60)
    return done.returncode, done.stderr.decode("utf-8")


# The chart of 2000-01-17 for a birth on 2000-01-01: its first day is the day of birth, 16 days
# before the chart's date, so day i of the chart is day i - 16 + 16 = i of life.
for cycle, speed in (("emotional", None), ("physical", "slow"), ("intellectual", "fast")):
    wav = os.path.join(work, cycle + ".wav")
    arguments = ["--sonify", wav, "--cycle", cycle.upper() if cycle == "physical" else cycle, "--birth", "2000-01-01",
                 "--date", "2000-01-17"]
    code, err = run(*arguments + (["--speed", speed] if speed else []))
    check(code == 0, "--sonify %s: %s" % (cycle, err))
    frames, params = sweeptrack.read_wav(wav)
    speed = speed or "normal"
    gap, tone = sweeptrack.TIMING[speed]
    check((params.nchannels, params.sampwidth, params.framerate, params.comptype) == (2, 2, 44100, "NONE"),
          "%s: %s" % (cycle, params))
    check(params.nframes == 33 * (gap + tone), "%s at %s: %d frames" % (cycle, speed, params.nframes))
    track = sweeptrack.pitch_track(frames, 0, speed)
    for day, hz in enumerate(track):
        expected, value = worked_pitch(cycle, day)
        check(abs(hz - expected) < 1.0, "%s day %d (%d %%): %.1f Hz, not %.1f" % (cycle, day, value, hz, expected))
        slot = frames[day * (gap + tone) : day * (gap + tone) + gap]
        crucial = value == 0
        check(bool(numpy.abs(slot).max() > 0) == crucial, "%s day %d: a click %s" % (cycle, day, "missing" if crucial else "where none belongs"))
    left = [float((frames[d * (gap + tone) + gap : (d + 1) * (gap + tone), 0] ** 2).sum()) for d in range(33)]
    right = [float((frames[d * (gap + tone) + gap : (d + 1) * (gap + tone), 1] ** 2).sum()) for d in range(33)]
    shares = [r / (l + r) for l, r in zip(left, right)]
    check(shares[0] < 0.01 and shares[-1] > 0.99 and all(a < b for a, b in zip(shares, shares[1:])),
          "%s: panned left to right %s" % (cycle, shares[:3]))

# All three: the earcons first, then the same days.
code, err = run("--sonify", os.path.join(work, "all.wav"), "--birth", "2000-01-01", "--date", "2000-01-17")
check(code == 0, "--sonify all: " + err)
frames, params = sweeptrack.read_wav(os.path.join(work, "all.wav"))
check(params.nframes == 3 * 33 * 5292 + 18081 + 22050 + 26019, "all: %d frames" % params.nframes)
physical = sweeptrack.pitch_track(frames, 18081)
check(all(abs(hz - worked_pitch("physical", d)[0]) < 1.0 for d, hz in enumerate(physical)), "all: physical first, after its earcon")

# The window's speed and pitch range from view.json, unless --speed is given.
open(os.path.join(folder, "Ondrix.dat"), "wb").close()  # the window's files are kept beside the program
with open(os.path.join(folder, "view.json"), "w") as out:
    out.write('{"sound": {"speed": "slow", "lowHz": 110, "highHz": 440}}')
for arguments, speed in (([], "slow"), (["--speed", "fast"], "fast")):
    wav = os.path.join(work, "view-%s.wav" % speed)
    code, err = run("--sonify", wav, "--cycle", "emotional", "--birth", "2000-01-01", "--date", "2000-01-17", *arguments)
    frames, params = sweeptrack.read_wav(wav)
    gap, tone = sweeptrack.TIMING[speed]
    check(code == 0 and params.nframes == 33 * (gap + tone), "view.json's speed: %s %d frames" % (speed, params.nframes))
    track = sweeptrack.pitch_track(frames, 0, speed)
    check(abs(track[7] - 440) < 1 and abs(track[21] - 110) < 1 and abs(track[14] - 220) < 1,
          "view.json's pitch range 110-440 Hz: %s" % [round(track[d], 1) for d in (7, 14, 21)])
os.remove(os.path.join(folder, "view.json"))

# Wrong arguments exit 2 and write nothing; a file that cannot be written exits 1.
for arguments in (["--sonify", os.path.join(work, "bad1.wav"), "--cycle", "average"],
                  ["--sonify", os.path.join(work, "bad2.wav"), "--speed", "warp"],
                  ["--cycle", "physical"],
                  ["--sonify", os.path.join(work, "bad3.wav"), "--legend"]):
    code, err = run(*arguments)
    check(code == 2 and err.startswith("ondrix: --"), "%s: %d %s" % (arguments, code, err))
check(not any(n.startswith("bad") for n in os.listdir(work)), "bad arguments wrote nothing")
code, err = run("--sonify", os.path.join(work, "no such folder", "x.wav"))
check(code == 1 and "x.wav" in err, "a failed write exits 1: " + err)

print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
