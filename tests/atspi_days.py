#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Days window through AT-SPI on the real program: read as a window; changing the span or a
switch sends no focus event for a table cell while the control keeps the keys; the numbers carry
the chart's minus sign; the Crucial column names the cycles in the columns' order; Copy says what
it copied and Save As… where it saved, on the button that has the focus; the span and switches
are in view.json for the next run.
Usage: atspi_days.py (inside atspi_chart.sh: a session bus, the program running on $DISPLAY)."""
import json
import os
import re
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspibus import (Checks, Heard, application, chart_focused, find, give_keyboard, told,  # noqa: E402
                      type_text, walk, window)

check = Checks()
app = application()
if not give_keyboard("^Ondrix $"):
    sys.exit("FAIL: the window could not be given the keyboard")
chart_focused(app)
heard = Heard("object:state-changed:focused", "object:property-change:accessible-description")
saved = os.path.join(tempfile.mkdtemp(), "days.csv")


def days():
    return window(app, next((w.name for w in app if w.name.startswith("Days")), "Days"), attempts=50)


def read_as_window():
    found = days()
    if found is None:
        return False, "no Days window in %s" % sorted(w.name for w in app)
    return found.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW), told(found.getRole(), found.name)


def focus_is(role, name):
    def test():
        event, _ = heard.last_focus()
        if event is None:
            return False, "no focus heard"
        return (event[1], event[2]) == (role, name), told(event[1], event[2])
    return test


def no_cell_focus():
    cells = [told(role, name) for role, name, _ in heard.focus() if role == pyatspi.ROLE_TABLE_CELL]
    return not cells, "cells told focused: %s" % cells[:3]


def cells_of(column_name):
    table = find(days(), lambda a: a.getRole() == pyatspi.ROLE_TABLE)
    cells = table.queryTable()
    column = next(c for c in range(cells.nColumns) if cells.getColumnHeader(c).name == column_name)
    return [cells.getAccessibleAt(r, column).name for r in range(cells.nRows)]


def cell_focus():
    event, _ = heard.last_focus()
    return event is not None and event[1] == pyatspi.ROLE_TABLE_CELL, told(event[1], event[2]) if event else "nothing"


def minus_signs():
    values = cells_of("Physical")
    ascii_minus = [v for v in values if "-" in v]
    return bool(values) and not ascii_minus and any("\u2212" in v for v in values), \
        "Physical %s" % values[:6]


def crucial_in_order():
    order = ["Physical", "Emotional", "Intellectual"]
    values = [v for v in cells_of("Crucial") if v]
    right = bool(values) and all(
        names == sorted(names, key=order.index) and all(n in order for n in names)
        for names in (v.split(", ") for v in values))
    return right, "Crucial %s" % values[:6]


def button_says(name, pattern):
    def test():
        button = find(days(), lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name)
        focused = button is not None and button.getState().contains(pyatspi.STATE_FOCUSED)
        said = button.description if button else ""
        return focused and re.match(pattern, said) is not None, "%s%s: %s" % (
            name, "" if focused else " (not focused)", said)
    return test


steps = [
    ("Days… from the chart's menu", ["Menu", "Down", "Down", "Down", "Down", "Return", lambda: give_keyboard("^Days")],
     [read_as_window, minus_signs, crucial_in_order, cell_focus]),
    ("Down in the table: the next day's cell heard", ["Down"], [cell_focus]),
    ("Tab to the span", ["Tab"], [focus_is(pyatspi.ROLE_COMBO_BOX, "33 days")]),
    ("Down: 90 days", ["Down"], [no_cell_focus]),
    ("Tab to Crucial days only, Space", ["Tab", "space"],
     [focus_is(pyatspi.ROLE_CHECK_BOX, "Crucial days only"), no_cell_focus]),
    ("Space again", ["space"], [no_cell_focus]),
    ("Tab to Copy, Space", ["Tab", "Tab", "space"], [button_says("Copy", r"Copied 90 days, .+ to .+, as text\.$")]),
    ("Tab to Save As…, Space, a name, Return",
     ["Tab", "space", lambda: give_keyboard("^Save Days As$"), "ctrl+a", lambda: type_text(saved), "Return",
      lambda: give_keyboard("^Days")],
     [button_says("Save As…", r"Saved as %s\.$" % re.escape(saved))]),
]
walk(steps, heard, check, seconds=2)
check(os.path.exists(saved), "the days were saved in " + saved)


def kept_options():
    """The span and switches as the program kept them for its next run, read by Python's parser
    from view.json beside the program or in its folder under the configuration home."""
    work = os.environ["ONDRIX_WORK"]
    for folder in (work, os.path.join(work, "config", "Ondrix")):
        try:
            with open(os.path.join(folder, "view.json"), encoding="utf-8") as f:
                return json.load(f).get("daysWindow")
        except FileNotFoundError:
            continue
    return None


# 90 days chosen, Crucial days only ticked and unticked again.
kept = kept_options()
check(kept == {"span": 90, "crucialOnly": False, "moreCycles": False}, "kept for the next run: %s" % kept)
check.done()
