#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The main window through AT-SPI on the real program, as a screen reader hears it: what each
kind of control is told as, in one table; a walk by Tab round every page with exactly one control
focused at each step; then a table of steps, each keys pressed and what must be heard after them.
Usage: atspi_window.py (inside atspi_chart.sh: a session bus, the program running on $DISPLAY)."""
import datetime
import os
import re
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspibus import (Checks, Heard, application, by_role, chart_focused, find, find_all, give_keyboard,  # noqa: E402
                      open_page, told, wait_for, walk, window)

check = Checks()
app = application()
if not give_keyboard("^Ondrix $"):
    sys.exit("FAIL: the window could not be given the keyboard")
heard = Heard("object:state-changed:focused", "object:property-change:accessible-description",
              "object:property-change:accessible-name")


def focus_named(role, pattern):
    def test():
        event, _ = heard.last_focus()
        if event is None:
            return False, "no focus heard"
        return event[1] == role and re.fullmatch(pattern, event[2]) is not None, told(event[1], event[2])
    return test


def renamed(role, name):
    """The control's name changed to name (and to nothing else after it)."""
    def test():
        names = [n for kind, r, n, _, _ in heard.events if kind == "accessible-name" and r == role]
        return bool(names) and names[-1] == name, "renamed %s" % names
    return test


def described(name, pattern):
    """The control's description changed, last to what the pattern matches."""
    def test():
        told_ = [d for role, n, d in heard.descriptions() if n == name]
        return bool(told_) and re.match(pattern, told_[-1]) is not None, "%s told %s" % (name, told_)
    return test


# The page tab list named for the page shown, its tab selected, as the pages change.
tab_list = by_role(app, pyatspi.ROLE_PAGE_TAB_LIST)


def tabs_show(page):
    def test():
        selected = [t.name for t in tab_list if t.getState().contains(pyatspi.STATE_SELECTED)]
        return tab_list.name == page and selected == [page], "list %r, selected %s" % (tab_list.name, selected)
    return test


def no_tab_focused():
    focused = [t.name for t in tab_list if t.getState().contains(pyatspi.STATE_FOCUSED)]
    return not focused, "tabs focused in the window behind: %s" % focused


# What each kind of control is told as (docs/accessibility.md, "What is told"): the role, the
# name, and what else a screen reader says of it. Looked for with every page's controls present.
def the(role, name):
    return find(app, lambda a: a.getRole() == role and re.fullmatch(name, a.name or "") is not None)


def states_of(accessible):
    return accessible.getState()


def limits(accessible):
    value = accessible.queryValue()
    return (value.minimumValue, value.maximumValue)


main = window(app, "Ondrix")
told_as = [
    ("the window", lambda: main, pyatspi.ROLE_FRAME, r"Ondrix", lambda a: True),
    ("the Settings page", lambda: the(pyatspi.ROLE_PANEL, "Settings"), pyatspi.ROLE_PANEL, r"Settings",
     lambda a: a.description.startswith("The birth date")),
    ("the Graph page", lambda: the(pyatspi.ROLE_PANEL, "Graph"), pyatspi.ROLE_PANEL, r"Graph",
     lambda a: a.description.startswith("The chart")),
    ("the legend", lambda: the(pyatspi.ROLE_PANEL, "Legend"), pyatspi.ROLE_PANEL, r"Legend", lambda a: True),
    ("the colour preview", lambda: the(pyatspi.ROLE_PANEL, "Colour preview"), pyatspi.ROLE_PANEL,
     r"Colour preview", lambda a: True),
    ("the About picture", lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_IMAGE), pyatspi.ROLE_IMAGE,
     r"The name Ondrix .*", lambda a: True),
    ("a date field", lambda: the(pyatspi.ROLE_TEXT, "Current year"), pyatspi.ROLE_TEXT, r"Current year",
     lambda a: states_of(a).contains(pyatspi.STATE_READ_ONLY) and not states_of(a).contains(pyatspi.STATE_FOCUSABLE)
     and not states_of(a).contains(pyatspi.STATE_EDITABLE)),
    ("the day's spin button", lambda: the(pyatspi.ROLE_SPIN_BUTTON, "Birth day"), pyatspi.ROLE_SPIN_BUTTON,
     r"Birth day", lambda a: limits(a) == (1, 31)),
    ("the year's spin button", lambda: the(pyatspi.ROLE_SPIN_BUTTON, "Current year"), pyatspi.ROLE_SPIN_BUTTON,
     r"Current year", lambda a: limits(a) == (1, 3000)),
    ("the month's spin button", lambda: the(pyatspi.ROLE_SPIN_BUTTON, "Birth month, .*"), pyatspi.ROLE_SPIN_BUTTON,
     r"Birth month, [A-Z][a-z]+", lambda a: limits(a) == (1, 12) and a.description.startswith("Changes the field")),
    ("the colour selectors", lambda: the(pyatspi.ROLE_RADIO_BUTTON, "Background"), pyatspi.ROLE_RADIO_BUTTON,
     r"Background", lambda a: states_of(a).contains(pyatspi.STATE_CHECKED) and a.parent.name == "Graph Colors"),
    ("a colour selector not chosen", lambda: the(pyatspi.ROLE_RADIO_BUTTON, "Intellectual Cycle"),
     pyatspi.ROLE_RADIO_BUTTON, r"Intellectual Cycle", lambda a: not states_of(a).contains(pyatspi.STATE_CHECKED)),
    ("a colour slider", lambda: the(pyatspi.ROLE_SLIDER, "Background green"), pyatspi.ROLE_SLIDER,
     r"Background green", lambda a: limits(a) == (0, 255)),
    ("a heading", lambda: the(pyatspi.ROLE_LABEL, "Graph Colors"), pyatspi.ROLE_LABEL, r"Graph Colors",
     lambda a: True),
    ("the Current Date heading", lambda: the(pyatspi.ROLE_LABEL, "Current Date"), pyatspi.ROLE_LABEL,
     r"Current Date", lambda a: a.description.startswith("The heading")),
    ("the chart", lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_CHART), pyatspi.ROLE_CHART,
     r"Biorhythm chart(, [A-Z][a-z]{2} \d+ to [A-Z][a-z]{2} \d+ \d{4}|, .+)?", lambda a: True),
    ("a step button", lambda: the(pyatspi.ROLE_PUSH_BUTTON, "Month back"), pyatspi.ROLE_PUSH_BUTTON, r"Month back",
     lambda a: a.description == "Draws the chart a month earlier"),
    ("Apply System Date", lambda: the(pyatspi.ROLE_PUSH_BUTTON, "Apply System Date"), pyatspi.ROLE_PUSH_BUTTON,
     r"Apply System Date", lambda a: a.description == "Makes today the current date"),
]
for what, found, role, name, more in told_as:
    accessible = wait_for(found, attempts=50)
    if accessible is None:
        check(False, "%s: not found" % what)
        continue
    right = accessible.getRole() == role and re.fullmatch(name, accessible.name or "") is not None and more(accessible)
    check(right, "%s: %s, %s" % (what, told(accessible.getRole(), accessible.name), accessible.description))


# Never two controls focused at once, as a screen reader hears it: round each page by Tab, one
# accessible of the program, and only one, is focused at every step.
def exactly_one_focused():
    """One accessible focused, and the last focus heard is that one."""
    focused = find_all(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED), deepest=16)
    event, _ = heard.last_focus()
    last = (event[1], event[2]) if event else None
    right = len(focused) == 1 and last == (focused[0].getRole(), focused[0].name)
    return right, "focused: %s; last heard: %s" % ([told(a.getRole(), a.name) for a in focused],
                                                   told(*last) if last else "nothing")


for page, stops in (("Settings", 13), ("Graph", 15), ("About Ondrix", 5)):
    open_page(app, page)
    walk([("%s, Tab %d" % (page, step), ["Tab"], [exactly_one_focused]) for step in range(1, stops + 1)],
         heard, check, seconds=0.4)

steps = [
    ("at start", [], [tabs_show("About Ondrix")]),
    ("Ctrl+Tab", ["ctrl+Tab"], [tabs_show("Settings"), renamed(pyatspi.ROLE_PAGE_TAB_LIST, "Settings")]),
    ("Ctrl+Tab", ["ctrl+Tab"], [tabs_show("Graph"), renamed(pyatspi.ROLE_PAGE_TAB_LIST, "Graph")]),
    ("Ctrl+Page Down", ["ctrl+Next"], [tabs_show("About Ondrix"), renamed(pyatspi.ROLE_PAGE_TAB_LIST, "About Ondrix")]),
    ("Ctrl+Page Up", ["ctrl+Prior"], [tabs_show("Graph")]),
    ("Ctrl+Shift+Tab", ["ctrl+shift+Tab"], [tabs_show("Settings"), renamed(pyatspi.ROLE_PAGE_TAB_LIST, "Settings")]),
]
walk(steps, heard, check)

# The month heard as a month (the bridge exports no value text: it is in the name), and an
# impossible date told rather than taken in silence.
open_page(app, "Settings")
spin = pyatspi.ROLE_SPIN_BUTTON
month = by_role(app, spin)


def to_month():
    month.queryComponent().grabFocus()


steps = [
    ("to the birth month", [to_month], [focus_named(spin, r"Birth month, [A-Z][a-z]+")]),
    ("Home", ["Home"], [renamed(spin, "Birth month, January")]),
    ("Up", ["Up"], [renamed(spin, "Birth month, February")]),
    ("on to the day, End", ["Tab", "End"], [described("Birth day", r"February 31 \d+ is no date")]),
    ("Down", ["Down"], [described("Birth day", r"February 30 \d+ is no date")]),
    ("Down to the 28th", ["Down", "Down"],
     [described("Birth day", r"Changes the field beside it: Up raises it, Down lowers it$")]),
    ("on to Apply System Date, Space: today's date and legend", ["Tab"] * 5 + ["space"],
     [focus_named(pyatspi.ROLE_PUSH_BUTTON, "Apply System Date"),
      described("Apply System Date", r"[A-Z][a-z]+day, [A-Z][a-z]{2} \d+ \d{4}: Physical -?\S+ % \w+, Emotional ")]),
]
walk(steps, heard, check)

chart = chart_focused(app)
reminder = os.path.join(os.environ["ONDRIX_WORK"], "config", "autostart", "org.example.Ondrix-reminder.desktop")


def focus_in_menu(item, checked=None, menu_name="Chart"):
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
            and menu.name == menu_name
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
    # The colour schemes: a submenu whose items are heard in it, ticked for the colours in use.
    ("menu, Up to Colour Scheme", ["Menu", "Up", "Up", "Up"], [focus_in_menu("Colour Scheme")]),
    ("Right opens it on Classic, ticked", ["Right"], [focus_in_menu("Classic", True, "Colour Scheme")]),
    ("Down", ["Down"], [focus_in_menu("Colour-blind Safe on Dark", False, "Colour Scheme")]),
    ("Return chooses it", ["Return"], [focus_on_chart, chart_says("Colour scheme: Colour-blind Safe on Dark.")]),
    ("ticked at the next opening", ["Menu", "Up", "Up", "Up", "Right", "Down"],
     [focus_in_menu("Colour-blind Safe on Dark", True, "Colour Scheme")]),
    ("Up, Return: Classic again", ["Up", "Return"], [focus_on_chart, chart_says("Colour scheme: Classic.")]),
]

walk(steps, heard, check)


def reading_of(day):
    """How the program's readings start for a day, in English."""
    return "%s, %s %d %04d: " % (day.strftime("%A"), day.strftime("%b"), day.day, day.year)


def focus_with(name, description):
    """The last focus heard is the push button, saying its purpose (not an old date)."""
    def test():
        event, _ = heard.last_focus()
        if event is None:
            return False, "no focus heard"
        return (event[1], event[2], event[3]) == (pyatspi.ROLE_PUSH_BUTTON, name, description), \
            "%s, %s" % (told(event[1], event[2]), event[3])
    return test


def told_on(name, *starts):
    """The button's description changed once for each press, to the new day's reading."""
    def test():
        news = [d for role, n, d in heard.descriptions() if n == name]
        right = len(news) == len(starts) and all(d.startswith(s) for d, s in zip(news, starts))
        return right, "%s told %s" % (name, [d[:40] for d in news])
    return test


# The step buttons: every press heard, one bringing back a date told before too; a button reached
# by Tab says its purpose, never the date of its last press.
today = datetime.date.today()
tomorrow = today + datetime.timedelta(days=1)
steps = [
    ("back to Day forth", ["shift+Tab"] * 6, [focus_with("Day forth", "Draws the chart a day later")]),
    ("Space on it", ["space"], [told_on("Day forth", reading_of(tomorrow))]),
    ("back to Day back", ["shift+Tab"], [focus_with("Day back", "Draws the chart a day earlier")]),
    ("Return on it", ["Return"], [told_on("Day back", reading_of(today))]),
    ("on to Day forth", ["Tab"], [focus_with("Day forth", "Draws the chart a day later")]),
    ("keypad Enter on it, back to a day told before", ["KP_Enter"], [told_on("Day forth", reading_of(tomorrow))]),
    ("on to Current Date", ["Tab"] * 5,
     [focus_with("Current Date", "Draws the chart for the current date of the Settings page")]),
    ("Space, Space: the same date twice", ["space", "space"],
     [told_on("Current Date", reading_of(today), reading_of(today))]),
]
walk(steps, heard, check)

# The chart's keys (docs/accessibility.md, "The chart's keys"): what each tells, heard on the chart.
chart_focused(app)


def chart_says_match(pattern):
    def test():
        told_ = [d for role, _, d in heard.descriptions() if role == pyatspi.ROLE_CHART]
        return bool(told_) and re.match(pattern, told_[-1]) is not None, str(told_[-1:])
    return test


steps = [
    ("Down: one cycle read", ["Down"], [chart_says("Reading Physical.")]),
    ("Page Down: its next crucial day", ["Next"], [chart_says_match(r"(Chart moved to .+\. )?Crucial day of Physical\.")]),
    ("]: its next peak", ["bracketright"], [chart_says_match(r"(Chart moved to .+\. )?Peak of Physical\.")]),
    ("[: its next trough", ["bracketleft"], [chart_says_match(r"(Chart moved to .+\. )?Trough of Physical\.")]),
    ("Down three times: all cycles again", ["Down", "Down", "Down"], [chart_says("Reading All cycles.")]),
    ("+: faster", ["plus"], [chart_says("Sound speed fast.")]),
    ("+ again: no faster", ["plus"], [chart_says("Sound speed fast. The fastest.")]),
    ("-: back to normal", ["minus"], [chart_says("Sound speed normal.")]),
    ("H: the keys", ["h"], [chart_says("Chart keys: Left and Right, a day")]),
    ("P, with no sound plugin beside the program", ["p"], [chart_says("No sound output")]),
]
walk(steps, heard, check)

# The export's months: the range told is what is accepted, 1 to 60.
chart_focused(app)


def months_range():
    box = find(window(app, "Export Crucial Days"), lambda a: a.getRole() == pyatspi.ROLE_SPIN_BUTTON)
    if box is None:
        return False, "no spin button in %s" % sorted(w.name for w in app)
    value = box.queryValue()
    return (value.minimumValue, value.maximumValue) == (1, 60), "%s %g..%g" % (box.name, value.minimumValue,
                                                                               value.maximumValue)


steps = [
    ("Export Crucial Days… from the menu", ["Menu", "Down", "Down", "Down", "Return"], [months_range, no_tab_focused]),
    ("Esc", ["Escape"], [focus_on_chart]),
]
walk(steps, heard, check)

check.done()
