#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Print… from the chart's menu on the real window, as a screen reader meets it: without the
printing plugin beside the program, a message says that printing is missing and the chart has
the keys again after it; with the plugin, the print dialog opens, and Escape gives the keys back
to the chart.
Usage: atspi_print.py (inside a session bus, with the program running on $DISPLAY from the
folder $ONDRIX_WORK)."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspibus import application as program, chart_focused, find, give_keyboard, key, wait_for, windows  # noqa: E402

work = os.environ["ONDRIX_WORK"]
plugin = os.path.join(work, "ondrix-vector.so")
aside = os.path.join(work, "aside", "ondrix-vector.so")

application = program()
if not give_keyboard("^Ondrix $"):
    sys.exit("FAIL: the window could not be given the keyboard")
chart = chart_focused(application)


def print_from_the_menu():
    """The menu opens on its first item; Print… is the third."""
    key("Menu")
    key("Down", "Down", "Return")


def back_on_the_chart():
    return wait_for(lambda: ("Ondrix", True) in windows(application) and chart.getState().contains(pyatspi.STATE_FOCUSED),
                    attempts=100)


os.makedirs(os.path.dirname(aside))
os.rename(plugin, aside)
print_from_the_menu()
message = wait_for(lambda: next((w for w in application if w.name == "Cannot print"), None), attempts=100)
if message is None:
    sys.exit("FAIL: without the plugin, Print… showed no message: %s" % windows(application))
said = find(message, lambda a: "the part of Ondrix that prints is missing" in (a.name or ""))
if said is None:
    sys.exit("FAIL: the message does not say that printing is missing")
print("without the plugin:", said.name)
key("Return")
if not back_on_the_chart():
    sys.exit("FAIL: after the message the chart does not have the keys: %s" % windows(application))

os.rename(aside, plugin)
print_from_the_menu()
if wait_for(lambda: ("Print", True) in windows(application), attempts=100) is None:
    sys.exit("FAIL: with the plugin, Print… opened no print dialog: %s" % windows(application))
print("with the plugin: the print dialog is open")
key("Escape")
if not back_on_the_chart():
    sys.exit("FAIL: after the print dialog the chart does not have the keys: %s" % windows(application))
print("OK")
