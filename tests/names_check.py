# SPDX-License-Identifier: MIT
"""Names with the characters that structured formats treat specially, put into every file the
program writes, each read back by a real reader: the SVG by xmllint, rsvg-convert and Python's XML
parser, the PDF's XMP by pdfinfo and the XML parser, iCalendar by python3-icalendar, CSV by Python's
csv module.

Usage: names_check.py path/to/ondrix path/to/write_crucial_calendar
"""
import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import icalendar

program, calendar_writer = sys.argv[1], sys.argv[2]
failures = []
passes = []


def check(condition, name):
    print(("ok - " if condition else "not ok - ") + name)
    (passes if condition else failures).append(name)


# The list takes no control characters in a name; the writers below it are fed a line break too.
LISTED = ["Tom & Jerry", "<Ann>", 'Ann "Nan" Lee', "O'Brien", "semi;colon, comma", "back\\slash",
          "]]> &amp; <!-- -->", "Zoë ☀ 𝄞"]
UNLISTED = ["two\nlines", "carriage\r\nreturn"]

work = tempfile.mkdtemp()
folder = os.path.join(work, "program")
home = os.path.join(work, "home")
os.makedirs(folder)
os.makedirs(home)
for name in ("ondrix", "ondrix-window", "ondrix-cli", "ondrix-vector.so"):
    shutil.copy(os.path.join(os.path.dirname(program), name), folder)
births = {}
people = []
for i, name in enumerate(LISTED):
    births[name] = "19%02d-0%d-1%d" % (60 + i, 1 + i % 9, i % 10)
    people.append({"name": name, "birth": births[name]})
with open(os.path.join(folder, "people.json"), "w", encoding="utf-8") as out:
    json.dump(people, out, ensure_ascii=False)
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=work, LC_ALL="C.UTF-8")


def run(*arguments):
    done = subprocess.run([os.path.join(folder, "ondrix"), *arguments], capture_output=True, env=env, timeout=120)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def accepted(command, path):
    done = subprocess.run(command + [path], capture_output=True)
    return done.returncode == 0, done.stderr.decode("utf-8", "replace")


DC = "{http://purl.org/dc/elements/1.1/}"
RDF = "{http://www.w3.org/1999/02/22-rdf-syntax-ns#}"
SVG = "{http://www.w3.org/2000/svg}"

for i, name in enumerate(LISTED):
    # The chart as SVG: well-formed, drawn by a renderer, its title and description the name's.
    svg = os.path.join(work, "chart%d.svg" % i)
    code, _, err = run("--person", name, "--date", "2001-04-30", "--chart", svg)
    check(code == 0, "%r: --chart svg exits 0 %s" % (name, err))
    ok, why = accepted(["xmllint", "--noout"], svg)
    check(ok, "%r: xmllint reads the SVG %s" % (name, why))
    ok, why = accepted(["rsvg-convert", "-o", os.path.join(work, "chart.png")], svg)
    check(ok, "%r: rsvg-convert draws the SVG %s" % (name, why))
    try:
        root = ElementTree.parse(svg).getroot()
        title, desc = root.findtext(SVG + "title"), root.findtext(SVG + "desc")
    except ElementTree.ParseError as error:
        title, desc = None, str(error)
    check(title == "Ondrix %s \u2014 Monday, Apr 30 2001" % name, "%r: the SVG's title %r" % (name, title))
    check(desc is not None and desc.startswith(name + ": "), "%r: the SVG's description %r" % (name, desc))

    # The chart as PDF: its XMP metadata is well-formed XML that carries the name.
    pdf = os.path.join(work, "chart%d.pdf" % i)
    code, _, err = run("--person", name, "--date", "2001-04-30", "--chart", pdf)
    check(code == 0, "%r: --chart pdf exits 0 %s" % (name, err))
    meta = subprocess.run(["pdfinfo", "-meta", pdf], capture_output=True).stdout.decode("utf-8")
    try:
        packet = ElementTree.fromstring(meta[meta.index("<x:xmpmeta"):meta.index("</x:xmpmeta>") + len("</x:xmpmeta>")])
        described = packet.find(".//" + RDF + "Description")
        xmp_title = described.find(DC + "title").find(".//" + RDF + "li").text
    except (ValueError, ElementTree.ParseError, AttributeError) as error:
        xmp_title = "unread: %s" % error
    check(xmp_title == "Ondrix %s \u2014 Monday, Apr 30 2001" % name, "%r: the XMP title %r" % (name, xmp_title))
    info = subprocess.run(["pdfinfo", pdf], capture_output=True).stdout.decode("utf-8")
    pdf_title = next((line[len("Title:"):].strip() for line in info.split("\n") if line.startswith("Title:")), None)
    check(pdf_title == "Ondrix %s \u2014 Monday, Apr 30 2001" % name, "%r: the PDF's title %r" % (name, pdf_title))

    # The crucial days for a calendar: the calendar's name read back as written.
    ics = os.path.join(work, "days%d.ics" % i)
    code, _, err = run("--person", name, "--date", "2001-04-30", "--export-ics", ics)
    with open(ics, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    check(str(calendar.get("X-WR-CALNAME")) == "Ondrix crucial days, " + name,
          "%r: the calendar's name %r" % (name, calendar.get("X-WR-CALNAME")))

    # The days as CSV for the person; how two fit, named.
    code, out, err = run("--person", name, "--table", "3", "--date", "2001-04-30")
    rows = list(csv.reader(io.StringIO(out, newline="")))
    check(code == 0 and len(rows) == 4 and all(len(r) == len(rows[0]) for r in rows), "%r: --table reads as CSV" % name)

# The calendar writer below the command line, with names the list would refuse: line breaks
# become the escaped \n, and a long name folds between whole characters.
for i, name in enumerate(UNLISTED + ["ž" * 80, "Tom & Jerry; \"O'Brien\", back\\slash <b>" * 3]):
    ics = os.path.join(work, "unlisted%d.ics" % i)
    subprocess.run([calendar_writer, "29152", "46369", "1", "20261213T000000Z", ics, "Ondrix crucial days, " + name],
                   check=True)
    with open(ics, "rb") as f:
        raw = f.read()
    check(all(len(line) <= 75 for line in raw.split(b"\r\n")), "%r: lines of 75 octets at most" % name[:20])
    calendar = icalendar.Calendar.from_ical(raw)
    # A CR LF is one line break; the reader gives it back as \n.
    check(str(calendar.get("X-WR-CALNAME")) == "Ondrix crucial days, " + name.replace("\r\n", "\n"),
          "%r: the calendar's name read back" % name[:20])

shutil.rmtree(work)
print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
