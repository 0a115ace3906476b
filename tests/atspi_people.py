#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The People dialog through AT-SPI on the real program, by the keys alone: Return presses the
focused button (Add… opens its form, it does not close the list); Return in the list shows the
person and leaves the dialog open; after Edit… and Remove the focus is in the list, not on Close;
the Compare result is heard with its figures where the focus lands; with a comparison shown on
the chart, its summary and a step of its walk give each person's values by name.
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
heard = Heard("object:state-changed:focused", "object:property-change:accessible-description")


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
    the person named; a cell is heard with the person's name."""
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
        # A cell heard is the row's name, not its blank "Shown" mark.
        heard_name = event[1] != pyatspi.ROLE_TABLE_CELL or event[2] == name
        return shown == name and heard_name, "%s, on the row of %s" % (told(event[1], event[2]), shown)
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


def show_on_chart():
    """The Compare result's Show on Chart, pressed as a screen reader's action presses it."""
    compare = next((w for w in app if w.name == "Compare"), None)
    button = find(compare, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Show on Chart")
    if button is not None:
        button.queryAction().doAction(0)


def focus_chart():
    chart.queryComponent().grabFocus()


def chart_says_both(what):
    """The chart's words, the summary or a walked day's reading: each person's values after their
    name, the shown person first."""
    def test():
        said = chart.description or ""
        right = said.count("Anna: Physical ") == 1 and said.count("; Ben: Physical ") == 1 and \
            said.index("Anna: ") < said.index("; Ben: ")
        return right, "%s: %s" % (what, said)
    return test


def walk_heard_both():
    """The description the Right key raised, as a screen reader is told it, names both."""
    heard_chart = [d for role, name, d in heard.descriptions() if role == pyatspi.ROLE_CHART]
    said = heard_chart[-1] if heard_chart else ""
    right = bool(said) and "next crucial day" not in said and "Anna: Physical " in said and "; Ben: Physical " in said
    return right, "heard %s" % (said or "nothing from the chart")


# Ben again, born months before Anna, compared with her on the chart; the chart's summary and a
# step of its walk then give each one's values by name.
steps = [
    ("Tab to Add…, Ben two months earlier",
     ["Tab", "Return", keyboard_to("Add Person"), typed("Ben"), "Tab", "Down", "Down", "Return", keyboard_to("People")],
     [windows_are("Ondrix", "People")]),
    ("back to the list", ["shift+Tab"], [focus_in_list("Ben")]),
    ("Compare… and Show on Chart", ["Tab"] * 5 + ["Return", keyboard_to("Compare"), show_on_chart, keyboard_to("People")],
     [windows_are("Ondrix", "People")]),
    ("Esc closes People; the chart focused", ["Escape", keyboard_to("Ondrix "), focus_chart],
     [chart_named("Anna & Ben: "), chart_says_both("summary")]),
    ("Right: the next day, both people's values", ["Right"], [walk_heard_both, chart_says_both("walked")]),
]
walk(steps, heard, check)
check.done()
