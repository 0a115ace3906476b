#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The command line on known dates, against values worked out apart from the program's code.
Usage: cli_check.py path/to/ondrix path/to/Ondrix.txt
The program is copied into a folder of its own with a settings record and a people list, and run
with neither DISPLAY nor WAYLAND_DISPLAY set."""
import csv
import datetime
import io
import json
import math
import os
import shutil
import stat
import struct
import subprocess
import sys
import tempfile

import icalendar

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def lround(x):
    return int(math.floor(x + 0.5)) if x >= 0 else -int(math.floor(-x + 0.5))


def percent(n, period):
    # The position's remainder truncates toward zero, as the program's does; the sine is periodic.
    k = int(math.fmod(n, period))
    return 100 * math.sin(2 * math.pi * k / period)


def legend(n):
    rows = []
    for name, period in (("Emotional", 28), ("Physical", 23), ("Intellectual", 33)):
        p = percent(n, period)
        text = " Crucial Day" if lround(p) == 0 else ("-" if lround(p) < 0 else "") + "%02d%%" % abs(lround(p))
        rows.append(" %s : %s" % (name, text))
    mean = (percent(n, 23) + percent(n, 28) + percent(n, 33)) / 3
    value = math.floor(mean)
    rows.append(" Average : %s%d%%" % (" " if value >= 0 else "", value))
    return rows


def days(a, b):
    return (datetime.date.fromisoformat(b) - datetime.date.fromisoformat(a)).days


program, about = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()
home = os.path.join(work, "home")
os.makedirs(home)
folder = os.path.join(work, "program")
os.makedirs(folder)
for name in ("ondrix", "ondrix-window", "ondrix-cli", "ondrix-search", "ondrix-vector.so"):
    shutil.copy(os.path.join(os.path.dirname(program), name), folder)
shutil.copy(about, folder)
ondrix = os.path.join(folder, "ondrix")

# The record: born 24 October 1979 (serial 29152), last chart date 30 April 2001, default colours.
record = struct.pack("<dd", 29152.0, 36981.0) + bytes(4) + struct.pack("<6i", 0, 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x00FF00, 0x0000FF)
with open(os.path.join(folder, "Ondrix.dat"), "wb") as out:
    out.write(record)
with open(os.path.join(folder, "people.json"), "w", encoding="utf-8") as out:
    out.write('[{"name": "Zoë", "birth": "1981-03-02"}, {"name": "Ann", "birth": "1979-10-24"}]')
stamp = os.stat(os.path.join(folder, "Ondrix.dat")).st_mtime_ns

env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=work, LC_ALL="C.UTF-8")


def run(*arguments):
    done = subprocess.run([ondrix, *arguments], capture_output=True, env=env, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


# Version and help.
code, out, _ = run("--version")
check(code == 0 and out.strip() == "Ondrix 1.0.0", "--version: " + out)
code, out, _ = run("-h")
check(code == 0 and "--export-ics" in out and "--notify" in out, "-h")
code, all_help, _ = run("--help-all")
check(code == 0 and all_help == out, "--help-all prints the help")
# The desktop's search is started by the bus alone; named among other words, it is refused.
code, out, err = run("--person", "--search-provider", "--table", "3")
check(code == 2 and out == "" and '"ondrix --search-provider"' in err, "--search-provider among others: %d %r" % (code, err))

# The legend for the worked example and for days at both ends of the calendar.
for birth, date in (("1979-10-24", "2001-04-30"), ("0100-01-01", "0100-01-01"), ("0100-01-01", "3000-12-31"),
                    ("3000-12-31", "0100-01-01"), ("2000-02-29", "2000-03-14")):
    code, out, err = run("--birth", birth, "--date", date)
    check(code == 0 and out.split("\n")[:-1] == legend(days(birth, date)), "legend %s %s: %r %s" % (birth, date, out, err))
    code, same, _ = run("--birth", birth, "--date", date, "--legend")
    check(same == out, "--legend is the default")

# By default, the record's birth date; a person by name, in any case.
check(run("--date", "2001-04-30")[1].split("\n")[:-1] == legend(days("1979-10-24", "2001-04-30")), "record's birth date")
check(run("--person", "zoË", "--date", "2001-04-30")[1].split("\n")[:-1] == legend(days("1981-03-02", "2001-04-30")),
      "--person without regard to case")

# Names compare as Unicode says: decomposed "Zoë" is the list's composed one. What the user typed
# comes back to the terminal with its controls and format characters escaped, never raw.
check(run("--person", "ZOE\u0308", "--date", "2001-04-30")[1].split("\n")[:-1] == legend(days("1981-03-02", "2001-04-30")),
      "--person decomposed")
for typed, escaped in (("x\u009b31m", "\\u{009B}"), ("Invoice\u202efdp.exe", "\\u{202E}"), ("a\x1b]0;b\x07", "\\u{001B}")):
    code, out, err = run("--person", typed)
    check(code == 2 and escaped in err and not any(c in err for c in "\u009b\u202e\x1b\x07"), "--person %r: %r" % (typed, err))

# The table: CSV whose numbers are the legend's, day by day.
code, out, _ = run("--table", "--birth", "1979-10-24", "--date", "2000-12-20")
lines = out.split("\r\n")
check(lines[0] == "Date,Physical,Emotional,Intellectual,Average,Crucial" and len(lines) == 35 and lines[-1] == "",
      "--table: 33 rows and a header")
for i, line in enumerate(lines[1:-1]):
    fields = line.split(",", 5)
    day = datetime.date(2000, 12, 20) + datetime.timedelta(days=i)
    rows = legend(days("1979-10-24", day.isoformat()))
    number = lambda row: 0 if row.endswith("Crucial Day") else int(row.split(":")[1].strip().rstrip("%"))
    check(fields[0] == day.isoformat(), "--table date " + line)
    check([int(f) for f in fields[1:5]] == [number(rows[1]), number(rows[0]), number(rows[2]), number(rows[3])],
          "--table numbers " + line)
code, out, _ = run("--table", "400", "--more-cycles", "--crucial-only", "--birth", "1979-10-24", "--date", "2026-12-13")
header = out.split("\r\n")[0].split(",")
check(header[5:8] == ["Intuitive", "Aesthetic", "Spiritual"], "--more-cycles")
start = days("1979-10-24", "2026-12-13")
# With the further cycles shown their crucial days count too: 38 days has a half period, 43 and 53 none.
expected = sum(1 for n in range(start, start + 400)
               if n % 23 == 0 or n % 14 == 0 or n % 33 == 0 or n % 19 == 0 or n % 43 == 0 or n % 53 == 0)
check(len(out.split("\r\n")) - 2 == expected, "--crucial-only: %d rows" % (len(out.split("\r\n")) - 2))
order = ["Physical", "Emotional", "Intellectual", "Intuitive", "Aesthetic", "Spiritual"]
for line in csv.reader(io.StringIO(out, newline="")):
    if line and line[0] != "Date":
        named = line[-1].split(", ")
        check(named == sorted(named, key=order.index), "--crucial-only: the columns' order " + line[-1])
code, out, _ = run("--table", "400", "--crucial-only", "--birth", "1979-10-24", "--date", "2026-12-13")
expected = sum(1 for n in range(start, start + 400) if n % 23 == 0 or n % 14 == 0 or n % 33 == 0)
check(len(out.split("\r\n")) - 2 == expected, "--crucial-only without --more-cycles: %d rows" % (len(out.split("\r\n")) - 2))

# --table=N is --table N.
check(run("--table=5", "--birth", "1979-10-24", "--date", "2026-12-13") == run("--table", "5", "--birth", "1979-10-24", "--date", "2026-12-13")
      and run("--table=5", "--birth", "1979-10-24")[1].count("\r\n") == 6, "--table=5")

# The crucial days as iCalendar, read by an independent reader.
ics = os.path.join(work, "crucial.ics")
code, _, err = run("--export-ics", ics, "--months", "2", "--birth", "1979-10-24", "--date", "2026-12-13")
check(code == 0, "--export-ics " + err)
with open(ics, "rb") as f:
    calendar = icalendar.Calendar.from_ical(f.read())
events = sorted(e.decoded("dtstart") for e in calendar.walk("VEVENT"))
worked = [datetime.date(2026, 12, 13) + datetime.timedelta(days=d) for d in range(days("2026-12-13", "2027-02-13"))
          if (start + d) % 23 == 0 or (start + d) % 14 == 0 or (start + d) % 33 == 0]
check(events == worked, "--export-ics: the crucial days %s" % events[:3])

# The chart as the window's exports make it.
for name, size in (("chart.png", (416, 221)), ("chart2.png", (832, 442))):
    arguments = ["--chart", os.path.join(work, name), "--date", "2001-04-30"] + (["--scale", "2"] if "2" in name else [])
    code, _, err = run(*arguments)
    with open(os.path.join(work, name), "rb") as f:
        head = f.read(24)
    check(code == 0 and head[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", head[16:24]) == size, name + " " + err)
code, _, _ = run("--chart", os.path.join(work, "chart.svg"), "--date", "2001-04-30")
# As cron or su runs it, without a runtime folder: the same file, and no word from the toolkit.
bare = {k: v for k, v in env.items() if k != "XDG_RUNTIME_DIR"}
done = subprocess.run([ondrix, "--chart", os.path.join(work, "bare.svg"), "--date", "2001-04-30"], capture_output=True,
                      env=bare, timeout=60)
check(done.returncode == 0 and done.stderr == b"" and os.path.getsize(os.path.join(work, "bare.svg")) > 0,
      "--chart without XDG_RUNTIME_DIR: %r" % done.stderr)
with open(os.path.join(work, "chart.svg"), encoding="utf-8") as f:
    svg = f.read()
# The record's birth date is Ann's: the chart is hers, and says so.
check("<title>Ondrix Ann \u2014 Monday, Apr 30 2001</title>" in svg and "<desc>Ann: Biorhythm chart, Apr 14 to May 16 2001" in svg,
      "svg: " + svg[:600])
# Rendered back by a renderer of its own, the SVG's curves lie where the PNG's do.
from PIL import Image
subprocess.run(["rsvg-convert", "-w", "416", "-h", "221", "-o", os.path.join(work, "svg.png"), os.path.join(work, "chart.svg")],
               check=True)
drawn, rendered = Image.open(os.path.join(work, "chart.png")).convert("RGB"), Image.open(os.path.join(work, "svg.png")).convert("RGB")
for colour in ((255, 255, 0), (0, 255, 0), (255, 0, 0)):  # the emotional, physical and intellectual curves
    def rows(image, x):
        return [y for y in range(221) if all(abs(a - b) < 60 for a, b in zip(image.getpixel((x, y)), colour))]
    near = 0
    for x in range(20, 396, 8):
        a, b = rows(drawn, x), rows(rendered, x)
        near += 1 if a and b and abs(sum(a) / len(a) - sum(b) / len(b)) <= 2 else 0
    check(near >= 40, "the SVG's curve %s lies where the PNG's does in %d of 47 columns" % (colour, near))
# --chart with --compare: the other's three curves dashed beside (a dash of 8 and a gap of 4, where
# the today line's dots are 1 and 2), and the key's three dashed samples; the key names both.
# A birth date compared with itself is refused.
code, _, err = run("--chart", os.path.join(work, "both.svg"), "--date", "2001-04-30", "--compare", "Zoë")
with open(os.path.join(work, "both.svg"), encoding="utf-8") as f:
    both = f.read()
check(code == 0 and both.count('stroke-dasharray="8,4"') == 6 and svg.count('stroke-dasharray="8,4"') == 0
      and ">Ann</text>" in both.replace("\n", "") and "Zo\u00eb</text>" in both.replace("\n", ""),
      "--chart --compare: %d dashed curves %s" % (both.count('stroke-dasharray="8,4"'), err))
code, _, err = run("--chart", os.path.join(work, "bad-self.svg"), "--compare", "Ann", "--person", "ann")
check(code == 2 and "nothing to compare" in err and not os.path.exists(os.path.join(work, "bad-self.svg")),
      "--chart --compare with oneself: " + err)
code, _, _ = run("--chart", os.path.join(work, "chart.pdf"), "--date", "2001-04-30")
text = subprocess.run(["pdftotext", os.path.join(work, "chart.pdf"), "-"], capture_output=True).stdout.decode()
check("Emotional : -90%" in text and "Average : -35%" in text, "pdf legend: " + text[:200])

# The calendar as text: read back cell by cell, each day under its weekday and its letters worked
# out by whole days (physical crucial at multiples of 23, emotional of 14, intellectual of 33).
def read_months(out):
    """{(year, month): {day: (column, letters)}} and the weekday heads, from `cal`-style text."""
    months, heads, blocks = {}, [], out.rstrip("\n").split("\n\n")
    for block in blocks[:-1]:
        lines = block.split("\n")
        name, year = lines[0].split()
        cells = {}
        for line in lines[2:]:
            for column in range(7):
                cell = line[column * 7:column * 7 + 6].strip()
                if cell:
                    day, _, letters = cell.partition(" ")
                    cells[int(day)] = (column, letters)
        months[(name, int(year))] = cells
        heads.append(lines[1].split())
    return months, heads, blocks[-1]


def crucial_letters(n):
    return ("P" if n % 23 == 0 else "") + ("E" if n % 14 == 0 else "") + ("I" if n % 33 == 0 else "")


import calendar as pycalendar
for locale, first, month_name, heads in (("C.UTF-8", 0, "March", ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]),
                                         ("en_US.UTF-8", 6, "March", ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]),
                                         ("de_DE.UTF-8", 0, "M\u00e4rz", ["Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa.", "So."])):
    done = subprocess.run([ondrix, "--calendar", "-", "--birth", "1979-10-24", "--month", "2024-03"], capture_output=True,
                          env=dict(env, LC_ALL=locale), timeout=60)
    months, read_heads, key = read_months(done.stdout.decode("utf-8"))
    check(done.returncode == 0 and list(months) == [(month_name, 2024)] and read_heads == [heads], "--calendar text in %s: %r"
          % (locale, done.stdout[:200]))
    check(key == "Crucial days: P physical, E emotional, I intellectual", "--calendar key: %r" % key)
    cells = months.get((month_name, 2024), {})
    check(sorted(cells) == list(range(1, 32)), "--calendar: March's 31 days in %s" % locale)
    for day, (column, letters) in cells.items():
        check(column == (datetime.date(2024, 3, day).weekday() - first) % 7, "--calendar %s: 2024-03-%02d's column" % (locale, day))
        check(letters == crucial_letters(days("1979-10-24", "2024-03-%02d" % day)), "--calendar: 2024-03-%02d's letters" % day)
# A year, leap February and all, for the person from the list; its crucial days are those of --table.
code, out, err = run("--calendar", "-", "--person", "Ann", "--year", "2024")
months, heads, _ = read_months(out)
check(code == 0 and len(months) == 12 and [len(cells) for cells in months.values()] ==
      [pycalendar.monthrange(2024, m)[1] for m in range(1, 13)], "--calendar --year: %d months %s" % (len(months), err))
marked = sorted((m, d) for m, cells in enumerate(months.values(), 1) for d, (_, letters) in cells.items() if letters)
code, table, _ = run("--table", "366", "--crucial-only", "--person", "Ann", "--date", "2024-01-01")
listed = sorted((int(line[5:7]), int(line[8:10])) for line in table.split("\r\n")[1:-1])
check(marked == listed, "--calendar --year marks the days --table lists: %s" % marked[:5])
# The calendar's first month; the month of --date.
code, out, _ = run("--calendar", "-", "--birth", "0100-01-01", "--month", "0100-01")
months, _, _ = read_months(out)
check(code == 0 and months.get(("January", 100), {}).get(1) == (4, "PEI"), "--calendar January 100: %r" % out[:300])
code, out, _ = run("--calendar=-", "--birth", "1979-10-24", "--date", "2001-04-30")
check(code == 0 and out.startswith("                   April 2001\n"), "--calendar of --date: %r" % out[:40])

# The calendar as files. The PDF is vector: its text has the month's name and every day, and it
# holds no image. The SVG is well-formed XML, renders, and has the person's name and the days.
pdf = os.path.join(work, "march.pdf")
code, _, err = run("--calendar", pdf, "--birth", "1979-10-24", "--month", "2024-03")
text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True).stdout.decode()
words = text.split()
check(code == 0 and "March" in words and "2024" in words and all(str(d) in words for d in range(1, 32)),
      "--calendar PDF text: %r %s" % (text[:300], err))
images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True).stdout.strip().split("\n")
check(len(images) == 2, "--calendar PDF holds no image: %r" % images)
with open(pdf, "rb") as f:
    check(f.read(5) == b"%PDF-", "--calendar PDF header")
code, _, err = run("--calendar", os.path.join(work, "year.pdf"), "--person", "Ann", "--year", "2024")
text = subprocess.run(["pdftotext", os.path.join(work, "year.pdf"), "-"], capture_output=True).stdout.decode()
check(code == 0 and all(m in text for m in ("January", "June", "December", "Ann")), "--calendar --year PDF: %r" % text[:200])
svg = os.path.join(work, "march.svg")
code, _, err = run("--calendar", svg, "--person", "Zoë", "--month", "2024-03")
valid = subprocess.run(["xmllint", "--noout", svg], capture_output=True, text=True)
check(code == 0 and valid.returncode == 0, "--calendar SVG is XML: %s %s" % (err, valid.stderr[:300]))
rendered = subprocess.run(["rsvg-convert", "-o", os.path.join(work, "march-svg.png"), svg], capture_output=True, text=True)
check(rendered.returncode == 0, "--calendar SVG renders: " + rendered.stderr[:300])
import xml.etree.ElementTree as ElementTree
texts = "".join(ElementTree.parse(svg).getroot().itertext())
check("Zoë" in texts and "March 2024" in texts and all(str(d) in texts for d in range(1, 32)),
      "--calendar SVG's text: %r" % texts[:300])
# A name with markup in it stays text: the SVG parses, renders and holds the name as it is.
with open(os.path.join(folder, "people.json"), "rb") as f:
    kept_people = f.read()
marked = "<b>Tom</b> & \"Jerry\" 'x' ;, \\"
with open(os.path.join(folder, "people.json"), "w", encoding="utf-8") as out:
    out.write('[{"name": %s, "birth": "1990-05-06"}]' % json.dumps(marked))
svg = os.path.join(work, "marked.svg")
code, _, err = run("--calendar", svg, "--person", marked, "--month", "2024-03")
valid = subprocess.run(["xmllint", "--noout", svg], capture_output=True, text=True)
rendered = subprocess.run(["rsvg-convert", "-o", os.path.join(work, "marked.png"), svg], capture_output=True, text=True)
check(code == 0 and valid.returncode == 0 and rendered.returncode == 0,
      "--calendar SVG with markup in the name: %s %s %s" % (err, valid.stderr[:200], rendered.stderr[:200]))
check(marked in "".join(ElementTree.parse(svg).getroot().itertext()), "--calendar SVG keeps the marked-up name as text")
# A list with an entry that cannot be read: the rest is used, and the damage is told, not taken
# for a list without the person asked for. Nothing is moved aside by a command.
with open(os.path.join(folder, "people.json"), "wb") as out:
    out.write(b'[{"name": "Ann", "birth": "1979-10-24"}, {"name": "Bo", "birth": "1980-13-01"}]')
for arguments in (["--person", "Bo"], ["--people"]):
    code, out, err = run(*arguments)
    check("could not be read whole; people read from it: 1" in err and ("Ann" in out or code == 2),
          "%s with a damaged list: %d %r %r" % (" ".join(arguments), code, out, err))
code, _, err = run("--legend", "--birth", "2000-01-01")
check(code == 0 and err == "", "a command without people says nothing of them: %r" % err)
check(os.path.exists(os.path.join(folder, "people.json")), "the damaged list stays where it is")
# A long list is named in part where a name is not found.
with open(os.path.join(folder, "people.json"), "w", encoding="utf-8") as out:
    json.dump([{"name": "P%02d" % i, "birth": "1980-01-%02d" % (i + 1)} for i in range(25)], out)
code, _, err = run("--person", "Nobody")
check(code == 2 and "P00, P01" in err and "P19 and 5 more (--people lists them all)" in err and "P20" not in err,
      "an unknown person among 25: %r" % err)
with open(os.path.join(folder, "people.json"), "wb") as out:
    out.write(kept_people)
png = os.path.join(work, "march.png")
code, _, err = run("--calendar", png, "--birth", "1979-10-24", "--month", "2024-03")
with open(png, "rb") as f:
    head = f.read(24)
check(code == 0 and head[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", head[16:24]) == (1000, 680), "--calendar PNG " + err)
code, _, err = run("--calendar", os.path.join(work, "no such folder", "m.pdf"), "--month", "2024-03")
check(code == 1 and "m.pdf" in err, "--calendar: a failed write exits 1: " + err)

# How two fit: 2 days apart (leap day between), worked out as 100 |2k - P| / P.
code, out, _ = run("--compare", "2000-03-01", "--birth", "2000-02-28")
check(out == "Physical: 83 %\nEmotional: 86 %\nIntellectual: 88 %\nMean: 85 %\n", "--compare date: " + out)
code, out, _ = run("--compare", "ann", "--person", "Zoë")
d = days("1979-10-24", "1981-03-02")
worked = [100 * abs(2 * (d % p) - p) / p for p in (23, 28, 33)]
check(out.split("\n")[3] == "Mean: %d %%" % math.floor(sum(worked) / 3 + 0.5), "--compare name: " + out)

# Text that cannot be written is a failure, as a file's is: on a full disk, and with standard
# output closed, where no file the program opens may take its place.
for arguments, closed, reason in ((("--table", "3660"), False, "No space left on device"),
                                  (("--legend",), False, "No space left on device"),
                                  (("--help",), False, "No space left on device"),
                                  (("--people",), True, "Bad file descriptor")):
    with open("/dev/full", "wb") as full:
        done = subprocess.run([ondrix, *arguments], stdout=full, stderr=subprocess.PIPE, env=env, timeout=60,
                              preexec_fn=(lambda: os.close(1)) if closed else None)
    err = done.stderr.decode("utf-8")
    check(done.returncode == 1 and "the output could not be written: " + reason in err,
          "%s to %s: status %d, %r" % (" ".join(arguments), "a closed output" if closed else "a full disk",
                                      done.returncode, err))

# Every bad argument: one line on standard error naming it, exit 2, nothing written.
for arguments, named in (
        (["--bogus"], "bogus"), (["--birth", "1979-2-3"], "--birth"), (["--birth", "1979-02-30"], "--birth"),
        (["--birth", "3001-01-01"], "--birth"), (["--date", "0099-12-31"], "--date"), (["--date", "tomorrow"], "--date"),
        (["--birth", "1979-10-24", "--person", "Ann"], "--person"), (["--person", "Nobody"], "Ann, Zoë"),
        (["--table", "0"], "--table"), (["--table", "-5"], "--table: \"-5\" is not a whole number"), (["--table", "3661"], "--table"), (["--table", "x"], "--table"),
        (["--export-ics", os.path.join(work, "bad.ics"), "--months", "61"], "--months"),
        (["--export-ics", os.path.join(work, "bad.ics"), "--months", "0"], "--months"),
        (["--chart", os.path.join(work, "bad.gif")], "--chart"), (["--chart", os.path.join(work, "bad.svg"), "--scale", "2"], "--scale"),
        (["--calendar", os.path.join(work, "bad.gif")], "--calendar"), (["--calendar", "-", "--month", "2024-13"], "--month"),
        (["--calendar", "-", "--month", "24-03"], "--month"), (["--calendar", "-", "--year", "99"], "--year"),
        (["--calendar", "-", "--year", "2024", "--month", "2024-03"], "--year"), (["--year", "2024"], "--year"),
        (["--calendar", "-", "--date", "2024-03-01", "--month", "2024-03"], "--month"),
        (["--compare", "Nobody"], "--compare"), (["--legend", "--table"], "one at a time"), (["--months", "3"], "--months"),
        (["stray"], "stray"),
        # Errors say what is wrong with the date, not that nobody has that name.
        (["--compare", "2000-02-30"], "--compare: \"2000-02-30\" is not a day: February 2000 has 29 days"),
        (["--compare", "2001-02-29"], "2001 has no February 29"),
        (["--birth", "1900-02-29"], "--birth: \"1900-02-29\" is not a day: 1900 has no February 29"),
        (["--birth", "2001-04-31"], "April has 30 days"), (["--date", "2001-13-01"], "there is no month 13"),
        (["--date", "1.5.2001"], "is not a date written YYYY-MM-DD"),
        (["--birth", "3001-01-01"], "is outside the dates ondrix takes, 0100-01-01 to 3000-12-31"),
        (["--table=0"], "--table"), (["--table=x"], "--table")):
    code, out, err = run(*arguments)
    check(code == 2 and out == "" and err.count("\n") == 1 and named in err, "%s: %d %r" % (arguments, code, err))
check(not any(n.startswith("bad") for n in os.listdir(work)), "bad arguments wrote nothing")
code, _, err = run("--export-ics", os.path.join(work, "no such folder", "x.ics"))
check(code == 1 and "x.ics" in err, "a failed write exits 1: " + err)

# Where a file goes: "-" is standard output; a FIFO and a device node are written into and stay
# what they are; a folder and the program's own files are refused with the reason, and kept.
done = subprocess.run([ondrix, "--export-ics", "/dev/stdout"], capture_output=True, env=env, timeout=60)
check(done.returncode == 0 and done.stdout.startswith(b"BEGIN:VCALENDAR"), "--export-ics /dev/stdout into a pipe: %r" % done.stderr)
for option, head in (("--export-ics", b"BEGIN:VCALENDAR"), ("--chart", b"\x89PNG")):
    done = subprocess.run([ondrix, option, "-", "--date", "2001-04-30"], capture_output=True, env=env, timeout=60)
    check(done.returncode == 0 and done.stdout.startswith(head), "%s - writes to standard output: %r" % (option, done.stderr))
fifo = os.path.join(work, "calendar.fifo")
os.mkfifo(fifo)
reader = subprocess.Popen(["cat", fifo], stdout=subprocess.PIPE)
code, _, err = run("--export-ics", fifo, "--birth", "1979-10-24", "--date", "2026-12-13")
check(code == 0 and reader.communicate(timeout=60)[0].startswith(b"BEGIN:VCALENDAR") and stat.S_ISFIFO(os.lstat(fifo).st_mode),
      "--export-ics into a FIFO: " + err)
node = os.path.join(work, "null")
if os.geteuid() == 0:
    os.mknod(node, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    code, _, err = run("--export-ics", node)
    check(code == 0 and stat.S_ISCHR(os.lstat(node).st_mode) and os.lstat(node).st_rdev == os.makedev(1, 3),
          "--export-ics into a device node leaves it one: " + err)
    os.remove(node)
os.makedirs(os.path.join(work, "taken.ics", "inside"))
code, _, err = run("--export-ics", os.path.join(work, "taken.ics"))
check(code == 1 and "folder" in err and os.path.isdir(os.path.join(work, "taken.ics", "inside")), "a folder is refused: " + err)
os.symlink(os.path.join(folder, "people.json"), os.path.join(work, "people link.json"))
with open(os.path.join(folder, "people.json"), "rb") as f:
    people = f.read()
for target in (os.path.join(folder, "people.json"), os.path.join(folder, "Ondrix.dat"), os.path.join(work, "people link.json")):
    code, _, err = run("--export-ics", target)
    check(code == 1 and "Ondrix keeps" in err, "--export-ics %s is refused: %s" % (target, err))
with open(os.path.join(folder, "people.json"), "rb") as f:
    check(f.read() == people, "the people list is kept")

# No display was needed, and the record was never written nor the user's folder made.
check(os.stat(os.path.join(folder, "Ondrix.dat")).st_mtime_ns == stamp, "the record untouched")
with open(os.path.join(folder, "Ondrix.dat"), "rb") as f:
    check(f.read() == record, "the record's bytes unchanged")
check(not os.path.exists(os.path.join(home, ".config", "Ondrix")), "no settings folder made")

# Without a record anywhere, none is created.
os.remove(os.path.join(folder, "Ondrix.dat"))
code, out, _ = run("--date", "2001-04-30")
check(code == 0 and out.split("\n")[:-1] == legend(days("1979-10-24", "2001-04-30")), "the defaults without a record")
check(not os.path.exists(os.path.join(folder, "Ondrix.dat")), "no record created")

# --notify without any notification service: the words on standard output.
code, out, _ = run("--notify", "--birth", "1979-10-24", "--date", "1979-10-24")
# Ann in the list shares the birth date: the notice names her. A day given by --date is named, not
# called today.
check(code == 0 and out.startswith("Crucial day on Wednesday, Oct 24 1979 for Ann: Emotional, Physical, Intellectual\n"
                                   "Emotional :  Crucial Day"), "--notify without a service: " + out)
code, out, _ = run("--notify", "--birth", "1979-10-24", "--date", "1979-10-25")
check(code == 0 and out == "", "--notify on a day that is not crucial")

shutil.rmtree(work)
sys.exit(1 if failures else 0)
