#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""P on the real window sends the chart's sound to the sound server: recorded from the null
sink's monitor with parec, its tones' pitches are those of the same sweep written by
ondrix --sonify. Without a server, P says "No sound output" and the window goes on.
Usage: sound_check.py WORK (inside sound_check.sh, with the program copied to WORK/program)."""
import json
import os
import struct
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
import sweeptrack  # noqa: E402
from atspibus import Checks, find, give_keyboard, wait_for  # noqa: E402

work = sys.argv[1]
folder = os.path.join(work, "program")
check = Checks()


def tones(frames):
    """Each run of sound longer than 30 ms (a day's tone, not a click), by its pitch."""
    return [pitch for pitch, _ in tone_runs(frames)]


def tone_runs(frames):
    """Each run of sound longer than 30 ms, as its pitch and its length in frames."""
    loud = list(abs(frames).max(axis=1) > 0.002) + [False] * 221  # silence after the last
    runs, start, quiet = [], None, 0
    for i, on in enumerate(loud):
        if on:
            if start is None:
                start = i
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet > 220:  # 5 ms of silence ends a run
                if i - quiet - start > 1323:
                    runs.append((sweeptrack.peak_frequency(frames[start + 200 : i - quiet - 200].sum(axis=1)),
                                 i - quiet - start))
                start, quiet = None, 0
    return runs


# Born 2000-01-01 (serial 36526), the chart on 2000-01-17 (36542), at the fast speed.
with open(os.path.join(folder, "Ondrix.dat"), "wb") as out:
    out.write(struct.pack("<dd", 36526.0, 36542.0) + bytes(4) + struct.pack("<6i", 0, 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x00FF00, 0x0000FF))
with open(os.path.join(folder, "view.json"), "w") as out:
    json.dump({"sound": {"speed": "fast"}}, out)

# What the sweep should sound like, from the command line with the same settings.
wav = os.path.join(work, "expected.wav")
subprocess.run([os.path.join(folder, "ondrix"), "--sonify", wav, "--cycle", "emotional", "--birth", "2000-01-01",
                "--date", "2000-01-17"], check=True)
expected = tones(sweeptrack.read_wav(wav)[0])
check(len(expected) == 33, "the WAV has 33 tones: %d" % len(expected))


def run_window(env):
    window = subprocess.Popen([os.path.join(folder, "ondrix")], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop = pyatspi.Registry.getDesktop(0)
    application = wait_for(lambda: next((a for a in desktop if a is not None and a.name.lower() == "ondrix"), None))
    if application is None:
        window.kill()
        sys.exit("FAIL: the program did not appear on the accessibility bus")
    give_keyboard("^Ondrix $")
    tab = wait_for(lambda: find(application, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB and a.name == "Graph"))
    tab.queryAction().doAction(0)
    chart = wait_for(lambda: find(application, lambda a: a.getRole() == pyatspi.ROLE_CHART))
    chart.queryComponent().grabFocus()
    wait_for(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED))
    return window, chart, application


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100"] + list(keys), check=True)


# Recording before the window starts, so nothing of the sound is missed.
raw = os.path.join(work, "recorded.raw")
recorder = subprocess.Popen(["parec", "-d", "ondrix_check.monitor", "--format=s16le", "--rate=44100", "--channels=2",
                             "--raw", raw])
wait_for(lambda: os.path.exists(raw) and os.path.getsize(raw) > 0)
window, chart, application = run_window(os.environ.copy())
maps = open("/proc/%d/maps" % window.pid).read()
check("libQt6Multimedia" not in maps, "the window starts without Qt Multimedia")
key("Down", "Down")  # the emotional cycle alone
check(wait_for(lambda: chart.description.startswith("Reading Emotional.")) is not None, "Down Down: " + chart.description)
key("p")
check(wait_for(lambda: chart.description.startswith("Playing Emotional.")) is not None, "P: " + chart.description)
check("libQt6Multimedia" in open("/proc/%d/maps" % window.pid).read(), "P loaded Qt Multimedia")
ended = wait_for(lambda: chart.description.startswith("Sound stopped."), attempts=300)
check(ended is not None, "the sound ended and the day reached is read: " + chart.description)
check("Jan 2 2000" in chart.description or "Feb 2 2000" in chart.description,
      "the cursor followed the sound to the last day: " + chart.description)
time.sleep(0.5)
recorder.terminate()
recorder.wait()
heard = tones(sweeptrack.read_raw(raw))
check(len(heard) == len(expected), "the server played %d tones, the WAV has %d" % (len(heard), len(expected)))
worst = max((abs(a - b) for a, b in zip(heard, expected)), default=None)
check(worst is not None and worst < 1.0, "each tone's pitch as in the WAV, within 1 Hz (worst %s)" % worst)



def record(name):
    path = os.path.join(work, name)
    recorder = subprocess.Popen(["parec", "-d", "ondrix_check.monitor", "--format=s16le", "--rate=44100",
                                 "--channels=2", "--raw", path])
    wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0)
    return recorder, path


def sounding(recording):
    """Waits until the recording holds sound: the server takes a while to start a stream."""
    return wait_for(lambda: sweeptrack.onset(sweeptrack.read_raw(recording[1]), threshold=0.002) is not None)


def heard_in(recording):
    recorder, path = recording
    time.sleep(0.5)
    recorder.terminate()
    recorder.wait()
    return tone_runs(sweeptrack.read_raw(path))


# - while playing: the sound goes on at the normal speed from the day it reached, not again from
# the first day. The recording taps the sink before its latency, so it may have heard up to three
# days more than a listener when the speed changed; those are heard again, and none is passed by.
recording = record("speed.raw")
key("p")
check(wait_for(lambda: chart.description.startswith("Playing Emotional.")) is not None, "P again: " + chart.description)
check(sounding(recording) is not None, "P again: the sound began")
time.sleep(0.6)  # about a quarter of the way at the fast speed
# Up changes what the walk reads, not what is heard: the new speed goes on with the emotional cycle.
key("Up")
check(wait_for(lambda: chart.description.startswith("Reading Physical.")) is not None, "Up while playing: " + chart.description)
key("minus")
check(wait_for(lambda: chart.description.startswith("Sound speed normal.")) is not None, "-: " + chart.description)
check(wait_for(lambda: chart.description.startswith("Sound stopped."), attempts=300) is not None,
      "played to its end after -: " + chart.description)
runs = heard_in(recording)
pitches = [pitch for pitch, _ in runs]
same = next((i for i, (a, b) in enumerate(zip(pitches, expected)) if abs(a - b) >= 1.0), min(len(pitches), len(expected)))
went_on = any(len(pitches) - same == 33 - start
              and all(abs(a - b) < 1.0 for a, b in zip(pitches[same:], expected[start:]))
              for start in range(same - 3, same + 1))
check(0 < same and went_on, "the days heard went on from day %d: %s" % (same, [round(p) for p in pitches]))
fast_tone, normal_tone = sweeptrack.TIMING["fast"][1], sweeptrack.TIMING["normal"][1]
check(runs and runs[0][1] < (fast_tone + normal_tone) / 2 < runs[-1][1],
      "the first tone fast, the last normal: %s" % [length for _, length in runs])
key("Down")  # the emotional cycle read again
check(wait_for(lambda: chart.description.startswith("Reading Emotional.")) is not None, "Down: " + chart.description)

# Another chart stops the sound: it told of the chart before.
recording = record("dates.raw")
key("p")
check(wait_for(lambda: chart.description.startswith("Playing Emotional.")) is not None, "P once more: " + chart.description)
check(sounding(recording) is not None, "P once more: the sound began")
time.sleep(0.3)
button = lambda name: find(application, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name)
button("Day forth").queryAction().doAction(0)
check(wait_for(lambda: "Jan 18" in chart.description) is not None, "the chart is a day later: " + chart.description)
time.sleep(3)  # long enough for twenty more days, had the sound gone on
runs = heard_in(recording)
check(0 < len(runs) < 10, "the sound stopped with the chart's change: %d tones of 33" % len(runs))
button("Day back").queryAction().doAction(0)
check(wait_for(lambda: "Jan 17" in chart.description) is not None, "the chart back on its day: " + chart.description)
chart.queryComponent().grabFocus()
wait_for(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED))

# Esc while playing stops the sound, not the window.
key("p")
wait_for(lambda: chart.description.startswith("Playing"))
key("Escape")
check(wait_for(lambda: chart.description.startswith("Sound stopped.")) is not None, "Esc stopped the sound: " + chart.description)
time.sleep(0.5)
check(window.poll() is None, "Esc while playing left the window open")

# The sound server gone while playing: told as a loss, not as an end, with the cursor where the
# sound was. The last check on this server.
recording = record("lost.raw")
key("p")
check(wait_for(lambda: chart.description.startswith("Playing")) is not None, "P before the loss: " + chart.description)
check(sounding(recording) is not None, "P before the loss: the sound began")
time.sleep(0.6)
os.kill(int(os.environ["SOUND_SERVER_PID"]), 9)
check(wait_for(lambda: chart.description.startswith("Sound output lost.")) is not None, "the server killed: " + chart.description)
check("Jan 1 2000" not in chart.description and "Feb 2 2000" not in chart.description,
      "the cursor stayed where the sound was: " + chart.description)
recording[0].wait()
key("Escape")
check(wait_for(lambda: window.poll() is not None) is not None, "Esc, not playing, ended the program")

# No sound server: said once, and the window goes on.
env = dict(os.environ, PULSE_SERVER="unix:" + os.path.join(work, "no-such-server"))
window, chart, _ = run_window(env)
started = time.monotonic()
key("p")
check(wait_for(lambda: chart.description.startswith("No sound output")) is not None, "no server: " + chart.description)
check(time.monotonic() - started < 10, "no server: told within 10 s")
key("Right")
check(wait_for(lambda: chart.description.startswith("Tuesday, Jan 18 2000")) is not None, "the walk goes on: " + chart.description)
window.terminate()
window.wait()

check.done()
