#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The main window through AT-SPI on the real program, as a screen reader hears it: a table of
steps, each keys pressed and what must be heard after them.
Usage: atspi_window.py (inside atspi_chart.sh: a session bus, the program running on $DISPLAY)."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspibus import Checks, Heard, application, chart_focused, give_keyboard, told, walk  # noqa: E402

check = Checks()
app = application()
if not give_keyboard("^Ondrix $"):
    sys.exit("FAIL: the window could not be given the keyboard")
chart = chart_focused(app)
heard = Heard("object:state-changed:focused", "object:property-change:accessible-description")
reminder = os.path.join(os.environ["ONDRIX_WORK"], "config", "autostart", "org.example.Ondrix-reminder.desktop")


def focus_in_menu(item, checked=None):
    """The last focus heard is the menu item, in the popup menu "Chart" (and ticked or not)."""
    def test():
        event, source = heard.last_focus()
        if event is None:
            return False, "no focus heard"
        if any(s is None for e, s in zip(heard.events, heard.sources) if e[0] == "focused"):
            return False, "a focus event without a valid source"
        menu = source.parent
        said = "%s in %s" % (told(event[1], event[2]), told(menu.getRole(), menu.name))
        right = event[1] == pyatspi.ROLE_MENU_ITEM and event[2] == item and menu.getRole() == pyatspi.ROLE_POPUP_MENU \
            and menu.name == "Chart"
        if checked is not None:
            ticked = source.getState().contains(pyatspi.STATE_CHECKED)
            right = right and ticked == checked
            said += ", checked" if ticked else ", not checked"
        return right, said
    return test


def focus_on_chart():
    event, _ = heard.last_focus()
    return event is not None and event[1] == pyatspi.ROLE_CHART, told(event[1], event[2]) if event else "no focus heard"


def chart_says(start):
    def test():
        told = [d for role, _, d in heard.descriptions() if role == pyatspi.ROLE_CHART]
        return bool(told) and told[-1].startswith(start), str(told[-1:])
    return test


def reminder_entry(present):
    return lambda: (os.path.exists(reminder) == present, reminder + (" exists" if os.path.exists(reminder) else " missing"))


# The chart's menu: every opening heard (Qt's bridge lost the items of a menu made anew each time,
# from the second opening on), as a menu, and the Remind Me tick heard after it changes.
steps = [
    ("menu, first opening", ["Menu"], [focus_in_menu("Copy Chart")]),
    ("Down in it", ["Down"], [focus_in_menu("Save Chart As…")]),
    ("Esc", ["Escape"], [focus_on_chart]),
    ("menu, second opening", ["Menu"], [focus_in_menu("Copy Chart")]),
    ("Down in it", ["Down"], [focus_in_menu("Save Chart As…")]),
    ("Esc", ["Escape"], [focus_on_chart]),
    ("menu, third opening, Up to the last item", ["Menu", "Up"], [focus_in_menu("Remind Me on Crucial Days", False)]),
    ("Return ticks Remind Me", ["Return"],
     [focus_on_chart, chart_says("Remind Me on Crucial Days: on."), reminder_entry(True)]),
    ("its tick heard at the next opening", ["Menu", "Up"], [focus_in_menu("Remind Me on Crucial Days", True)]),
    ("Return clears it", ["Return"], [chart_says("Remind Me on Crucial Days: off."), reminder_entry(False)]),
]

walk(steps, heard, check)

check.done()
