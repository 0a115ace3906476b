#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The People dialog through AT-SPI on the real program, by the keys alone: Return presses the
focused button (Add… opens its form, it does not close the list); Return in the list shows the
person and leaves the dialog open; after Edit… and Remove the focus is in the list, not on Close;
the Compare result is heard with its figures where the focus lands.
Usage: atspi_people.py (inside atspi_chart.sh: a session bus, the program running on $DISPLAY)."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspibus import Checks, Heard, application, chart_focused, find, give_keyboard, told, type_text, walk  # noqa: E402

check = Checks()
app = application()
if not give_keyboard("^Ondrix $"):
    sys.exit("FAIL: the window could not be given the keyboard")
chart = chart_focused(app)
heard = Heard("object:state-changed:focused")


def keyboard_to(title):
    return lambda: give_keyboard("^%s$" % title)


def typed(text):
    return lambda: type_text(text)


def open_windows():
    return sorted(w.name for w in app)


def windows_are(*titles):
    return lambda: (open_windows() == sorted(titles), "windows %s" % open_windows())


def focus_is(role, name_start):
    def test():
        event, _ = heard.last_focus()
        if event is None:
            return False, "no focus heard"
        return event[1] == role and event[2].startswith(name_start), told(event[1], event[2])
    return test


def focus_in_list(name):
    """The last focus heard is in the People list (the list or one of its cells), on the row of
    the person named."""
    def test():
        event, source = heard.last_focus()
        if event is None:
            return False, "no focus heard"
        tree = source if event[1] == pyatspi.ROLE_TREE else source.parent
        if tree is None or tree.getRole() != pyatspi.ROLE_TREE or tree.name != "People":
            return False, told(event[1], event[2]) + ", not in the list"
        cell = source if event[1] == pyatspi.ROLE_TABLE_CELL else \
            find(tree, lambda a: a.getRole() == pyatspi.ROLE_TABLE_CELL and a.getState().contains(pyatspi.STATE_FOCUSED))
        table = tree.queryTable()
        row = table.getRowAtIndex(cell.getIndexInParent()) if cell is not None else -1
        shown = table.getAccessibleAt(row, 1).name if row >= 0 else None
        return shown == name, "%s, on the row of %s" % (told(event[1], event[2]), shown)
    return test


def chart_named(start):
    return lambda: (chart.name.startswith(start), "chart " + chart.name)


def compare_heard():
    event, _ = heard.last_focus()
    if event is None:
        return False, "no focus heard"
    name = event[2]
    figures = all(part in name for part in ("Physical: ", "Emotional: ", "Intellectual: ", "Mean: ")) and name.count("%") == 4
    return name.startswith("Anna and Ben. ") and figures, told(event[1], name)


button = pyatspi.ROLE_PUSH_BUTTON
steps = [
    ("People… from the chart's menu", ["Menu"] + ["Down"] * 6 + ["Return", keyboard_to("People")],
     [windows_are("Ondrix", "People")]),
    ("Tab to Add…", ["Tab"], [focus_is(button, "Add…")]),
    ("Return on Add… opens its form", ["Return", keyboard_to("Add Person")],
     [windows_are("Ondrix", "People", "Add Person")]),
    ("a name, a month later, Return", [typed("Anna"), "Tab", "Up", "Return", keyboard_to("People")],
     [windows_are("Ondrix", "People")]),
    ("Return on Add… again", ["Return", keyboard_to("Add Person"), typed("Ben"), "Return", keyboard_to("People")],
     [windows_are("Ondrix", "People")]),
    ("back to the list", ["shift+Tab"], [focus_in_list("Ben")]),
    ("Up to Anna", ["Up"], [focus_in_list("Anna")]),
    ("Return in the list shows Anna and leaves the dialog open", ["Return"],
     [windows_are("Ondrix", "People"), chart_named("Anna: ")]),
    ("Down to Ben", ["Down"], [focus_in_list("Ben")]),
    ("Tab to Compare… and Return", ["Tab"] * 5 + ["Return", keyboard_to("Compare")], [compare_heard]),
    ("Esc closes the result", ["Escape", keyboard_to("People")], [windows_are("Ondrix", "People")]),
    ("back to Edit…, Return, Return", ["shift+Tab"] * 3 + ["Return", keyboard_to("Edit Person"), "Return"],
     [windows_are("Ondrix", "People"), focus_in_list("Ben")]),
    ("Tab to Remove, Return, Yes", ["Tab", "Tab", "Tab", "Return", keyboard_to("Remove Person"), "Return"],
     [windows_are("Ondrix", "People"), focus_in_list("Anna")]),
]
walk(steps, heard, check)
check.done()
