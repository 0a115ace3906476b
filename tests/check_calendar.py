# SPDX-License-Identifier: MIT
"""The exported crucial days read by an independent iCalendar reader (python3-icalendar), against
crucial days worked out here from the cycles alone.

Usage: check_calendar.py path/to/write_crucial_calendar
"""
import datetime
import math
import os
import subprocess
import sys
import tempfile

import icalendar

writer = sys.argv[1]
BIRTH = datetime.date(1979, 10, 24)
FIRST = datetime.date(2026, 12, 13)
EPOCH = datetime.date(1899, 12, 30)
CYCLES = [("Emotional", 28), ("Physical", 23), ("Intellectual", 33)]
failures = []
passes = []


def check(name, condition):
    print(("ok - " if condition else "not ok - ") + name)
    (passes if condition else failures).append(name)


def crucial(day):
    """Cycles whose percentage rounds to zero (halves away from zero), as the legend shows."""
    n = (day - BIRTH).days
    names = []
    for name, period in CYCLES:
        percent = 100 * math.sin(2 * math.pi * math.fmod(n, period) / period)
        if abs(percent) < 0.5:
            names.append(name)
    return names


def export(stamp, folder):
    path = os.path.join(folder, "crucial-days-%s.ics" % stamp)
    subprocess.run([writer, str((BIRTH - EPOCH).days), str((FIRST - EPOCH).days), "12", stamp, path], check=True)
    with open(path, "rb") as f:
        raw = f.read()
    return raw, icalendar.Calendar.from_ical(raw)


with tempfile.TemporaryDirectory() as folder:
    raw, calendar = export("20261213T101500Z", folder)
    _, again = export("20270301T080000Z", folder)

check("every line ends in CRLF", raw.count(b"\n") == raw.count(b"\r\n"))
check("no line is longer than 75 octets", all(len(line) <= 75 for line in raw.split(b"\r\n")))
check("version 2.0, Gregorian, published",
      (calendar["VERSION"], calendar["CALSCALE"], calendar["METHOD"]) == ("2.0", "GREGORIAN", "PUBLISH"))
check("a PRODID names the program", "Ondrix" in str(calendar["PRODID"]))

events = calendar.walk("VEVENT")
expected = []
day = FIRST
end = datetime.date(2027, 12, 13)
while day < end:
    names = crucial(day)
    if names:
        expected.append((day, "Crucial day: " + ", ".join(names)))
    day += datetime.timedelta(days=1)
found = [(e.decoded("DTSTART"), str(e["SUMMARY"])) for e in events]
check("one event for each crucial day, with the cycles named (%d)" % len(expected), found == expected)
check("all-day events that end the next day",
      all(e.decoded("DTEND") - e.decoded("DTSTART") == datetime.timedelta(days=1)
          and isinstance(e.decoded("DTSTART"), datetime.date)
          and not isinstance(e.decoded("DTSTART"), datetime.datetime) for e in events))
check("free time, not busy", all(str(e["TRANSP"]) == "TRANSPARENT" for e in events))
check("the day's legend in the description",
      all(str(e["DESCRIPTION"]).count("\n") == 3 and "Average : " in str(e["DESCRIPTION"]) for e in events))
check("every event stamped", all(e.decoded("DTSTAMP") for e in events))
uids = [str(e["UID"]) for e in events]
check("UIDs are unique", len(set(uids)) == len(uids))
check("exported again, the same days keep their UIDs", uids == [str(e["UID"]) for e in again.walk("VEVENT")])

print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
