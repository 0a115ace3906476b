#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Print… from the chart's menu on the real window, as a screen reader meets it: without the
printing plugin beside the program, a message is announced (its window, then its OK button) that
says printing is missing, Return closes it and the chart is announced again; with the plugin, the
print dialog is announced, and Escape gives the keys back to the chart, announced.
Usage: atspi_print.py (inside a session bus, with the program running on $DISPLAY from the
folder $ONDRIX_WORK)."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspibus import Heard, application as program, chart_focused, find, give_keyboard, key, pump, wait_for, windows  # noqa: E402

work = os.environ["ONDRIX_WORK"]
plugin = os.path.join(work, "ondrix-vector.so")
aside = os.path.join(work, "aside", "ondrix-vector.so")

application = program()
if not give_keyboard("^Ondrix $"):
    sys.exit("FAIL: the window could not be given the keyboard")
chart = chart_focused(application)


heard = Heard("object:state-changed:focused", "window:activate")


def announced_so_far():
    """A window activated as ("window", its title); a focus gained as (role, name)."""
    return [("window", name) if kind == "activate" else (role, name)
            for kind, role, name, _, detail in heard.events if kind == "activate" or detail == 1]


def print_from_the_menu():
    """The menu opens on its first item; Print… is the third."""
    key("Menu")
    key("Down", "Down", "Return")


def back_on_the_chart():
    """The window active with the chart holding the keys, and the chart the last thing announced."""
    if not wait_for(lambda: ("Ondrix", True) in windows(application) and chart.getState().contains(pyatspi.STATE_FOCUSED),
                    attempts=100):
        return False
    pump(1)
    so_far = announced_so_far()
    return bool(so_far) and so_far[-1] == (pyatspi.ROLE_CHART, chart.name)


def announced(*expected):
    """The expected events, in their order, among those heard since the last clear."""
    rest = iter(announced_so_far())
    return all(any(e == wanted for e in rest) for wanted in expected)


os.makedirs(os.path.dirname(aside))
os.rename(plugin, aside)
pump(1)
heard.clear()
print_from_the_menu()
message = wait_for(lambda: next((w for w in application if w.name == "Cannot print"), None), attempts=100)
if message is None:
    sys.exit("FAIL: without the plugin, Print… showed no message: %s" % windows(application))
said = find(message, lambda a: "the part of Ondrix that prints is missing" in (a.name or ""))
if said is None:
    sys.exit("FAIL: the message does not say that printing is missing")
print("without the plugin:", said.name)
pump(1)
print("heard:", announced_so_far())
if not announced((pyatspi.ROLE_MENU_ITEM, "Print…"), ("window", "Cannot print"), (pyatspi.ROLE_PUSH_BUTTON, "OK")):
    sys.exit("FAIL: Print…, the message's window and then its OK button were not announced: %s" % announced_so_far())
key("Return")
if not back_on_the_chart():
    sys.exit("FAIL: after the message the chart does not have the keys: %s" % windows(application))

os.rename(aside, plugin)
heard.clear()
print_from_the_menu()
if wait_for(lambda: ("Print", True) in windows(application), attempts=100) is None:
    sys.exit("FAIL: with the plugin, Print… opened no print dialog: %s" % windows(application))
pump(1)
print("heard:", announced_so_far())
if not announced((pyatspi.ROLE_MENU_ITEM, "Print…"), ("window", "Print")):
    sys.exit("FAIL: the print dialog's window was not announced: %s" % announced_so_far())
print("with the plugin: the print dialog is open")
key("Escape")
if not back_on_the_chart():
    sys.exit("FAIL: after the print dialog the chart does not have the keys: %s" % windows(application))
print("OK")
