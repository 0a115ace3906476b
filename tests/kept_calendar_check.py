#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The calendar kept current ($XDG_DATA_HOME/ondrix/crucial-days.ics) as "ondrix --notify" keeps
# it: against this script's own computation of the crucial days of the year ahead, read back by
# python3-icalendar and by khal; rewritten when stale, untouched when current, revised event by
# event when a name changes, and never made when it is not there.
# Usage: kept_calendar_check.py path/to/ondrix
import datetime
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

import icalendar

program = sys.argv[1]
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
folder = os.path.join(work, "program")
os.makedirs(folder)
for name in ("ondrix", "ondrix-window", "ondrix-cli", "ondrix-vector.so"):
    shutil.copy(os.path.join(os.path.dirname(program), name), folder)
home = os.path.join(work, "home")
os.makedirs(home)
data = os.path.join(work, "data")
kept = os.path.join(data, "ondrix", "crucial-days.ics")
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=data, XDG_RUNTIME_DIR=work, LC_ALL="C.UTF-8")


def write_people(people):
    with open(os.path.join(folder, "people.json"), "w", encoding="utf-8") as f:
        json.dump([{"name": n, "birth": b} for n, b in people], f)


def notify():
    # Without a session bus the notices are printed; the calendar is kept all the same.
    return subprocess.run([os.path.join(folder, "ondrix"), "--notify"], capture_output=True, text=True, env=env, timeout=120)


# Computed here: a day is crucial for a cycle when its sine rounds to 0 %.
CYCLES = [("Emotional", 28), ("Physical", 23), ("Intellectual", 33)]


def crucial(birth, day):
    n = (day - birth).days
    return [name for name, period in CYCLES if abs(100 * math.sin(2 * math.pi * (n % period) / period)) < 0.5]


def add_months(day, months):
    month = day.month - 1 + months
    year, month = day.year + month // 12, month % 12 + 1
    last = [31, 29 if year % 4 == 0 and (year % 100 != 0 or year % 400 == 0) else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1]
    return datetime.date(year, month, min(day.day, last))


def expected(people, today):
    """UID -> (day, summary): the people born on one day share an event naming them in the list's order."""
    events = {}
    day = today
    while day < add_months(today, 12):
        for name, birth in sorted(people, key=lambda p: p[0].lower()):
            born = datetime.date.fromisoformat(birth)
            cycles = crucial(born, day)
            if not cycles:
                continue
            uid = "crucial-%s-born-%s@ondrix.example.org" % (day.strftime("%Y%m%d"), born.strftime("%Y%m%d"))
            names = events.get(uid, (day, []))[1] + ([name] if name else [])
            events[uid] = (day, names, cycles)
        day += datetime.timedelta(days=1)
    out = {}
    for uid, (day, names, cycles) in events.items():
        who = "" if not names else " for " + (names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1])
        out[uid] = (day, "Crucial day%s: %s" % (who, ", ".join(cycles)))
    return out


def read_back():
    with open(kept, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    return {str(e["UID"]): e for e in calendar.walk("VEVENT")}


def as_found(events):
    return {uid: (e.decoded("DTSTART"), str(e["SUMMARY"])) for uid, e in events.items()}


# Names that iCalendar must escape, two people born on the same day, and a stale file.
people = [("Anna; \\ <b>&, \"Q\"", "1979-10-24"), ("Ben", "1979-10-24"), ("Cy O'Neil", "1990-01-01"), ("Dee\u00e9 \u65e5\u672c", "2001-07-15")]
write_people(people)
done = notify()
check(done.returncode == 0 and not os.path.exists(kept), "without the file, --notify makes none: " + done.stderr)

os.makedirs(os.path.dirname(kept))
with open(kept, "w") as f:
    f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//stale//EN\r\nBEGIN:VEVENT\r\nUID:old@example.org\r\nDTSTAMP:20200101T000000Z\r\n"
            "DTSTART;VALUE=DATE:20200101\r\nSUMMARY:stale\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
today = datetime.date.today()
done = notify()
events = read_back()
want = expected(people, today)
check(done.returncode == 0 and as_found(events) == want, "--notify rewrote a stale file with the year ahead's events (%d of %d)"
      % (len(set(as_found(events).items()) & set(want.items())), len(want)))
check(all(e.decoded("DTSTART") >= today for e in events.values()) and "old@example.org" not in events, "the past is left out")
check(all(int(e["SEQUENCE"]) == 0 and e.decoded("LAST-MODIFIED") is not None and e.decoded("DTEND") == e.decoded("DTSTART")
          + datetime.timedelta(days=1) for e in events.values()), "each event a first revision of one whole day")
check(any("Anna; \\ <b>&, \"Q\" and Ben" in s for _, s in want.values()), "the shared birth date's events name both")

khal = os.path.join(work, "khal.conf")
with open(khal, "w") as f:
    f.write("[calendars]\n[[kept]]\npath = %s\ntype = calendar\n[locale]\ntimeformat = %%H:%%M\ndateformat = %%Y-%%m-%%d\n"
            "longdateformat = %%Y-%%m-%%d\ndatetimeformat = %%Y-%%m-%%d %%H:%%M\nlongdatetimeformat = %%Y-%%m-%%d %%H:%%M\n"
            "default_timezone = UTC\nlocal_timezone = UTC\n" % os.path.join(work, "vdir"))
shown = subprocess.run(["khal", "-c", khal, "printics", "--format", "{uid}\t{start}\t{title}", kept],
                       capture_output=True, text=True, env=env, timeout=120)
lines = [line.split("\t") for line in shown.stdout.splitlines()[1:]]
check(shown.returncode == 0 and {u: (datetime.date.fromisoformat(d), t) for u, d, t in lines} == want,
      "khal reads the same events: %s" % shown.stderr[-300:])

# The export's events for one person carry the same UIDs as the kept file's for the same days, so a
# calendar that has both shows each day once.
exported = subprocess.run([os.path.join(folder, "ondrix"), "--export-ics", "-", "--person", "Cy O'Neil",
                           "--date", today.isoformat(), "--months", "12"], capture_output=True, env=env, timeout=120)
exported_events = {str(e["UID"]): e.decoded("DTSTART") for e in icalendar.Calendar.from_ical(exported.stdout).walk("VEVENT")}
kept_for_cy = {uid: day for uid, (day, summary) in as_found(events).items() if "Cy O'Neil" in summary}
check(exported.returncode == 0 and exported_events and exported_events == kept_for_cy,
      "the export's UIDs are the kept file's for the same days (%d events)" % len(exported_events))

# Current: left as it is, the same file at the same moment.
before = os.stat(kept)
notify()
after = os.stat(kept)
check((after.st_ino, after.st_mtime_ns) == (before.st_ino, before.st_mtime_ns), "a current file is not rewritten")

# A name changed: that person's events are a new revision, the others' as they were.
with open(kept, "rb") as f:
    first = f.read()
people[2] = ("Cy Smith", "1990-01-01")
write_people(people)
notify()
events_now = read_back()
want = expected(people, today)
cy = "-born-19900101@"
check(as_found(events_now) == want, "the renamed person's summaries follow")
check(all(int(e["SEQUENCE"]) == (1 if cy in uid else 0) for uid, e in events_now.items())
      and all(e["LAST-MODIFIED"].to_ical() == events[uid]["LAST-MODIFIED"].to_ical()
              for uid, e in events_now.items() if cy not in uid), "only the changed events count up")
check(os.stat(kept).st_ino != before.st_ino and first != open(kept, "rb").read(), "the changed file was replaced whole")

# An empty list: the shown birth date's days, under the export's summary.
write_people([])
notify()
want = expected([("", "1979-10-24")], today)
check(as_found(read_back()) == want, "an empty list keeps the shown birth date's days")

shutil.rmtree(work, ignore_errors=True)
print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
