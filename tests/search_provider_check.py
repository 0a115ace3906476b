#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The desktop's search as the desktops call it: the tree installed into a prefix whose name needs
# quoting, a private session bus that knows the prefix's share/ folder, and gdbus calling
# GNOME Shell's search provider and KRunner's runner there, the service started by the bus. The
# readings are checked against a computation of this script's own; the command a result opens is
# run, and the window it opens is seen to show that person and day in the record it leaves.
# Usage: search_provider_check.py path/to/build
import atexit
import datetime
import json
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

from gi.repository import GLib

build = sys.argv[1]
failed = 0
passed = 0


def check(ok, name):
    global failed, passed
    if ok:
        passed += 1
        print("ok - " + name)
    else:
        failed += 1
        print("not ok - " + name)


work = tempfile.mkdtemp()
prefix = os.path.join(work, "pre fix $HOME")
done = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
if done.returncode != 0:
    print(done.stdout, done.stderr)
    sys.exit(1)

BUS_NAME = "org.example.Ondrix.SearchProvider"
PATH = "/org/example/Ondrix/SearchProvider"
APP_ID = "org.example.Ondrix"
share = os.path.join(prefix, "share")

# What is installed, and where the service's entry sends the bus.
with open(os.path.join(share, "dbus-1", "services", BUS_NAME + ".service"), encoding="utf-8") as f:
    service = f.read()
check(service == "[D-BUS Service]\nName=%s\nExec='%s' --search-provider\n"
      % (BUS_NAME, os.path.join(prefix, "bin", "ondrix")), "the bus entry names the installed program: " + repr(service))
ini = GLib.KeyFile()
ini.load_from_file(os.path.join(share, "gnome-shell", "search-providers", APP_ID + ".search-provider.ini"), GLib.KeyFileFlags.NONE)
check(ini.get_string("Shell Search Provider", "BusName") == BUS_NAME
      and ini.get_string("Shell Search Provider", "ObjectPath") == PATH
      and ini.get_string("Shell Search Provider", "DesktopId") == APP_ID + ".desktop"
      and ini.get_integer("Shell Search Provider", "Version") == 2, "GNOME Shell's provider file")
runner = GLib.KeyFile()
runner.load_from_file(os.path.join(share, "krunner", "dbusplugins", APP_ID + ".desktop"), GLib.KeyFileFlags.NONE)
check(runner.get_string("Desktop Entry", "X-Plasma-DBusRunner-Service") == BUS_NAME
      and runner.get_string("Desktop Entry", "X-Plasma-DBusRunner-Path") == PATH
      and runner.get_string("Desktop Entry", "X-Plasma-API") == "DBus", "KRunner's runner file")
check(os.path.exists(os.path.join(share, "applications", APP_ID + ".desktop")), "the desktop entry the provider names")

# The user: a list with names that look like markup, kept where an installed copy reads it.
home = os.path.join(work, "home")
config = os.path.join(home, ".config")
folder = os.path.join(config, "Ondrix")
os.makedirs(folder)
# "-platform" is also one of the toolkit's own options.
people = {"Anna Berg": "1979-10-24", "<b>Ben</b> & Co": "1990-02-28", "Cy O'Neil <i>": "2001-07-15", "annika": "1985-12-31",
          "-platform": "1966-06-06"}
with open(os.path.join(folder, "people.json"), "w", encoding="utf-8") as f:
    json.dump([{"name": n, "birth": b} for n, b in people.items()], f)
people_stamp = os.stat(os.path.join(folder, "people.json")).st_mtime_ns
opened = os.path.join(work, "opened.jsonl")

env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
env.update(HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(work, "data"), XDG_RUNTIME_DIR=work,
           XDG_DATA_DIRS=share + ":/usr/share", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
env["ONDRIX_SEARCH_OPEN_LOG"] = opened
daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, env=env, text=True)
env["DBUS_SESSION_BUS_ADDRESS"] = daemon.stdout.readline().strip()
started = []  # the processes the bus started for the test, ended with it


@atexit.register
def clean_up():
    for pid in started:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    daemon.terminate()
    daemon.wait()
    shutil.rmtree(work, ignore_errors=True)



def call(interface, method, *arguments):
    done = subprocess.run(["gdbus", "call", "--session", "--dest", BUS_NAME, "--object-path", PATH,
                           "--method", interface + "." + method, "--", *arguments],
                          capture_output=True, text=True, env=env, timeout=60)
    if done.returncode != 0:
        print("# " + method + ": " + done.stderr.strip())
        return None
    return GLib.Variant.parse(None, done.stdout.strip(), None, None).unpack()


def bus(method, *arguments):
    done = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                           "--method", "org.freedesktop.DBus." + method, *arguments], capture_output=True, text=True, env=env, timeout=60)
    return GLib.Variant.parse(None, done.stdout.strip(), None, None).unpack()[0] if done.returncode == 0 else None


def strv(words):
    return GLib.Variant("as", words).print_(False)


def text(words):
    return GLib.Variant("s", words).print_(False)


# The reading computed here: each cycle's sine in whole percent, its way to the next day, the
# floored mean, and the crucial days where a percentage rounds to 0.
CYCLES = [("Physical", 23), ("Emotional", 28), ("Intellectual", 33)]


def percent_text(value):
    return ("\u2212" if value < 0 else "") + str(abs(value)) + " %"


def reading(birth, day, today):
    n = (day - birth).days
    parts, crucial, terms = [], [], []
    for name, period in CYCLES:
        value = 100 * math.sin(2 * math.pi * (n % period) / period)
        rounded = 0 if abs(value) < 0.5 else int(math.floor(value + 0.5)) if value > 0 else -int(math.floor(-value + 0.5))
        rising = math.sin(2 * math.pi * ((n + 1) % period) / period) > math.sin(2 * math.pi * (n % period) / period)
        parts.append("%s %s %s" % (name, percent_text(rounded), "rising" if rising else "falling"))
        if rounded == 0:
            crucial.append(name)
        terms.append(0.0 if (2 * (n % period)) % period == 0 else value)
    text = ", ".join(parts) + ", average " + percent_text(math.floor(sum(terms) / 3))
    if crucial:
        text += " \u00b7 crucial day: " + ", ".join(crucial)
    if day != today:
        text = day.strftime("%A, %b ") + str(day.day) + day.strftime(" %Y") + ": " + text
    return text


def iso(text):
    return datetime.date.fromisoformat(text)


today = datetime.date.today()
GNOME = "org.gnome.Shell.SearchProvider2"
KRUNNER = "org.kde.krunner1"

check(bus("NameHasOwner", BUS_NAME) is False, "nobody serves before the first question")

# Words typed -> the people found, for today or the date typed.
cases = [
    (["anna"], ["Anna Berg"], None),
    (["ANN"], ["Anna Berg", "annika"], None),
    (["biorhythm"], sorted(people, key=str.lower), None),
    (["ondrix"], sorted(people, key=str.lower), None),
    (["2027-01-05"], sorted(people, key=str.lower), "2027-01-05"),
    (["anna", "2027-01-05"], ["Anna Berg"], "2027-01-05"),
    (["<b>"], ["<b>Ben</b> & Co"], None),
    (["&", "co"], ["<b>Ben</b> & Co"], None),
    (["o'neil"], ["Cy O'Neil <i>"], None),
    (["nobody"], [], None),
    (["2027-02-30"], [], None),  # no such day, and nobody called so
]
for terms, names, day in cases:
    ids = call(GNOME, "GetInitialResultSet", strv(terms))
    ids = ids[0] if ids else None
    metas = call(GNOME, "GetResultMetas", strv(ids or []))
    metas = metas[0] if metas else []
    got = [m.get("name") for m in metas]
    check(ids is not None and sorted(got, key=str.lower) == sorted(names, key=str.lower) and len(ids) == len(names),
          "GNOME %s finds %s: %s" % (terms, names, got))
    when = iso(day) if day else today
    for meta in metas:
        name = meta.get("name")
        check(name in people and meta.get("description") == reading(iso(people[name]), when, today)
              and meta.get("gicon") == APP_ID and meta.get("id") in ids,
              "GNOME %s: %s's meta %s" % (terms, name, meta))

check(bus("NameHasOwner", BUS_NAME) is True, "the bus started the service")
pid = bus("GetConnectionUnixProcessID", BUS_NAME)
if pid:
    started.append(pid)
check(pid is not None and os.path.realpath("/proc/%d/exe" % pid) == os.path.join(prefix, "lib", "ondrix", "ondrix-search"),
      "the service is the installed program's")

# Words added narrow what was found; the previous results are kept in their order.
first = call(GNOME, "GetInitialResultSet", strv(["an"]))
narrowed = call(GNOME, "GetSubsearchResultSet", strv(first[0] if first else []), strv(["ann", "ika"]))
check(first is not None and narrowed is not None and len(first[0]) == 2 and len(narrowed[0]) == 1
      and narrowed[0][0] in first[0], "a longer search narrows the results: %s -> %s" % (first, narrowed))
gone = call(GNOME, "GetResultMetas", strv(["2027-01-05 Nobody", "rubbish"]))
check(gone == ([],), "ids of nobody give no metas: %s" % (gone,))


def opened_commands():
    if not os.path.exists(opened):
        return []
    with open(opened, encoding="utf-8") as f:
        return [json.loads(line) for line in f]


program = os.path.join(prefix, "lib", "ondrix", "ondrix")
ids = call(GNOME, "GetInitialResultSet", strv(["ben", "2030-06-01"]))[0]
call(GNOME, "ActivateResult", text(ids[0]), strv(["ben", "2030-06-01"]), "uint32 0")
call(GNOME, "LaunchSearch", strv(["ben"]), "uint32 0")
commands = opened_commands()
check(commands == [[program, "--open", "--person=<b>Ben</b> & Co", "--date=2030-06-01"], [program]],
      "activating opens the window on the person and day; the search, the window: %s" % commands)

# KRunner: its one action, a match per person with the reading beneath, and Run as activation.
actions = call(KRUNNER, "Actions")
check(actions == ([("open", "Show the chart", APP_ID)],), "KRunner's actions: %s" % (actions,))
for query, names, day in [("anna", ["Anna Berg"], None), ("<b>Ben</b> & Co", ["<b>Ben</b> & Co"], None),
                          ("ondrix 2027-01-05", sorted(people, key=str.lower), "2027-01-05"), ("  ", [], None)]:
    matches = call(KRUNNER, "Match", text(query))
    matches = matches[0] if matches else None
    when = iso(day) if day else today
    check(matches is not None and sorted((m[1] for m in matches), key=str.lower) == names
          and all(m[2] == APP_ID and m[4] > 0 and m[5].get("subtext") == reading(iso(people[m[1]]), when, today)
                  for m in matches), "KRunner %r finds %s: %s" % (query, names, matches))
    if query.startswith("<b>"):
        check(matches and matches[0][3] == 100, "the whole name typed is an exact match")
matches = call(KRUNNER, "Match", text("cy 2029-03-03"))[0]
call(KRUNNER, "Run", text(matches[0][0]), text(""))
check(opened_commands()[-1] == [program, "--open", "--person=Cy O'Neil <i>", "--date=2029-03-03"],
      "KRunner's Run opens the window on the person and day: %s" % opened_commands()[-1])
# A name that the toolkit would take for its own option stays the person's.
ids = call(GNOME, "GetInitialResultSet", strv(["-platform", "2029-03-03"]))[0]
call(GNOME, "ActivateResult", text(ids[0]), strv(["-platform", "2029-03-03"]), "uint32 0")
check(opened_commands()[-1] == [program, "--open", "--person=-platform", "--date=2029-03-03"],
      "activating -platform opens the window on that person: %s" % opened_commands()[-1])

# Read, never written: the list as it was, and no record made where there was none.
check(os.stat(os.path.join(folder, "people.json")).st_mtime_ns == people_stamp and not os.path.exists(os.path.join(folder, "Ondrix.dat")),
      "the service left the people and the record as they were")

# The command a result opens, run: the window shows the person on that day, as the record it
# leaves at the end says (its dates are days since 30 December 1899).
window = subprocess.Popen(opened_commands()[-1], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
record = os.path.join(folder, "Ondrix.dat")
for _ in range(600):
    if os.path.exists(record) or window.poll() is not None:
        break
    time.sleep(0.05)
window.send_signal(signal.SIGTERM)
status = window.wait(timeout=60)
with open(record, "rb") as f:
    birth, chart = struct.unpack("<dd", f.read(16))
epoch = datetime.date(1899, 12, 30)
check(status == 0 and birth == (iso(people["-platform"]) - epoch).days and chart == (iso("2029-03-03") - epoch).days,
      "the window opened showed -platform on 3 March 2029: %s, %s, exit %s" % (birth, chart, status))

# A result activated while a window is open is shown in that window: the command it runs hands the
# person and day over on the bus and ends, and the open window's record says it showed them.
window = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for _ in range(600):
    if bus("NameHasOwner", "org.example.Ondrix") is True or window.poll() is not None:
        break
    time.sleep(0.05)
check(bus("NameHasOwner", "org.example.Ondrix") is True, "the open window is on the bus once it has been painted")
try:
    handed = subprocess.run([program, "--open", "--person", "<B>ben</b> & CO", "--date", "2027-01-05"], env=env,
                            capture_output=True, text=True, timeout=60)
    check(handed.returncode == 0 and window.poll() is None, "the second command handed over and ended: %s" % handed.stderr)
except subprocess.TimeoutExpired as error:
    check(False, "the second command handed over and ended: it still ran after %s s" % error.timeout)
window.send_signal(signal.SIGTERM)
status = window.wait(timeout=60)
with open(record, "rb") as f:
    birth, chart = struct.unpack("<dd", f.read(16))
check(status == 0 and birth == (iso(people["<b>Ben</b> & Co"]) - epoch).days and chart == (iso("2027-01-05") - epoch).days,
      "the open window, which showed -platform, showed Ben on 5 January 2027: %s, %s, exit %s" % (birth, chart, status))

# An empty list: the shown birth date (now Ben's, from the record the open window left) is the one result,
# called by that date, for the words that find everyone.
with open(os.path.join(folder, "people.json"), "w", encoding="utf-8") as f:
    f.write("[]")
ids = call(GNOME, "GetInitialResultSet", strv(["biorhythm"]))
metas = call(GNOME, "GetResultMetas", strv(ids[0] if ids else []))
check(ids == ([today.isoformat()],) and metas is not None and len(metas[0]) == 1
      and metas[0][0].get("name") == people["<b>Ben</b> & Co"]
      and metas[0][0].get("description") == reading(iso(people["<b>Ben</b> & Co"]), today, today),
      "an empty list gives the shown birth date: %s %s" % (ids, metas))
check(call(GNOME, "GetInitialResultSet", strv(["anna"])) == ([],), "an empty list has no names to find")

# Ended by itself 30 s after the last call, and each call starts the 30 s again: still there 20 s
# after a call that came 20 s after another (40 s in all), gone within 30 s of that call and a
# margin. Nobody is left on the bus, and the process has ended.
call(GNOME, "GetInitialResultSet", strv(["anna"]))
serving = bus("GetConnectionUnixProcessID", BUS_NAME)
check(serving is not None, "the service answers before it is left alone")
if serving:
    started.append(serving)
time.sleep(20)
call(GNOME, "GetInitialResultSet", strv(["ben"]))
time.sleep(20)
check(bus("NameHasOwner", BUS_NAME) is True and bus("GetConnectionUnixProcessID", BUS_NAME) == serving,
      "a call starts the 30 s again: the same service 40 s after the first of two calls 20 s apart")


def ended(process):
    if process is None:
        return False
    try:
        with open("/proc/%d/stat" % process) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


for _ in range(200):
    if bus("NameHasOwner", BUS_NAME) is False and ended(serving):
        break
    time.sleep(0.1)
check(bus("NameHasOwner", BUS_NAME) is False and ended(serving), "30 s after the last call the service has left the bus and ended")

print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
