#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The reminder's desktop entry for programs in odd folders: desktop-file-validate accepts each,
and GLib, reading it as the desktop does (the key file's string escapes, %% for %, then the shell's
quoting), gives back the program's path as one argument. A path with a line break is refused.
Usage: check_reminder_entry.py path/to/write_reminder_entry"""
import os
import subprocess
import sys
import tempfile

import gi

gi.require_version("GLib", "2.0")
from gi.repository import GLib

writer = sys.argv[1]
failures = []
work = tempfile.mkdtemp()
folders = ["plain", "with space", "dollar $HOME", "back`tick`", "100% sure", 'quote " mark', "single ' quote",
           "back\\slash", "four \\\\ backslashes", "semi;colon & pipe | <angle> ~tilde #hash (paren) *?", "tab\there",
           "Zoë's ünïcode", "%f %u %%"]
for folder in folders:
    program = os.path.join("/opt", folder, "ondrix")
    entry = os.path.join(work, "reminder.desktop")
    done = subprocess.run([writer, program, entry], capture_output=True)
    if done.returncode != 0:
        failures.append("%r: not written (%d)" % (folder, done.returncode))
        continue
    validated = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    if validated.returncode != 0 or validated.stdout.strip():
        failures.append("%r: desktop-file-validate: %s" % (folder, validated.stdout + validated.stderr))
    keys = GLib.KeyFile()
    keys.load_from_file(entry, GLib.KeyFileFlags.NONE)
    execute = keys.get_string("Desktop Entry", "Exec")
    if "%" in execute.replace("%%", ""):
        failures.append("%r: a field code is left in %r" % (folder, execute))
    ok, argv = GLib.shell_parse_argv(execute.replace("%%", "%"))
    if argv != [program, "--notify"]:
        failures.append("%r: Exec reads back as %r" % (folder, argv))
    with open(entry, encoding="utf-8") as f:
        if sum(1 for line in f if line.startswith("Exec=")) != 1:
            failures.append("%r: more than one Exec line" % folder)
for folder in ("line\nbreak", "Exec=evil\nExec=rm", "carriage\rreturn"):
    done = subprocess.run([writer, os.path.join("/opt", folder, "ondrix"), os.path.join(work, "refused.desktop")])
    if done.returncode != 3 or os.path.exists(os.path.join(work, "refused.desktop")):
        failures.append("%r: not refused" % folder)
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
