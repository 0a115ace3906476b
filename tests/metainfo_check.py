#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The metainfo as a software centre's reviewers read it: appstreamcli's pedantic validation with
# nothing to say beyond two notes this project accepts, and screenshots that are the
# repository's own pictures at the sizes they claim.
# Usage: metainfo_check.py path/to/org.example.Ondrix.metainfo.xml path/to/docs
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

metainfo, docs = sys.argv[1], sys.argv[2]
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


# The notes accepted: the id has capitals (it is the desktop entry's, the icons' and the bus
# names' too, and renaming it would lose every installed reminder), and appstream before 1.0 does
# not know the <developer> element that software centres now ask for.
ACCEPTED = {"cid-contains-uppercase-letter", "unknown-tag developer"}
done = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", metainfo], capture_output=True, text=True)
unknown = [line for line in done.stdout.splitlines() if re.match(r"^[EWIP]: ", line)
           and not any(line.split(" ", 2)[2].startswith(a) for a in ACCEPTED)]
check(done.returncode == 0 and not unknown, "pedantic validation has nothing else to say: %s" % unknown)

root = ElementTree.parse(metainfo).getroot()
developer = root.find("developer")
check(developer is not None and developer.get("id") and developer.findtext("name"), "the developer has an id and a name")
releases = root.findall("releases/release")
check(releases and all(r.find("description") is not None for r in releases), "every release has notes")
check({c.get("scheme_preference") for c in root.findall("branding/color")} == {"light", "dark"}, "branding colours for both schemes")
description = " ".join(root.find("description").itertext())
for words in ("people", "Days table", "calendar", "reminder"):
    check(words in description, "the description names the %s" % words)

shots = root.findall("screenshots/screenshot/image")
check(len(shots) >= 3, "several screenshots")
for image in shots:
    name = os.path.basename(image.text.strip())
    path = os.path.join(docs, name)
    size = None
    if os.path.exists(path):
        with open(path, "rb") as f:
            head = f.read(24)
        if head[:8] == b"\x89PNG\r\n\x1a\n":
            size = struct.unpack(">II", head[16:24])
    check(size == (int(image.get("width")), int(image.get("height"))),
          "the screenshot %s is the repository's picture of its size: %s" % (name, size))
for shot in root.findall("screenshots/screenshot"):
    check(bool(shot.findtext("caption")), "each screenshot has a caption")

print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
