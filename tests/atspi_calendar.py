#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Calendar window through AT-SPI on the real program, as a screen reader meets it: opened from
the chart's menu, its days are a table of seven columns headed by the weekdays' names; the focused
cell is named with the chart's day's reading; Right is heard as the next day's cell taking the
focus, and the cursor's days in the next month are heard with their own names by a listener in
AT-SPI's main loop; Return puts the chart on the cursor's day; Previous tells the month it shows.
Usage: atspi_calendar.py (inside a session bus, with the program running on $DISPLAY)."""
import datetime
import os
import sys
import threading

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspibus import application as program, find, give_keyboard, key, pump, wait_for  # noqa: E402


def span_name(day):
    """The chart's name for the 33 days around day, as the program writes it in English."""
    first, last = day - datetime.timedelta(days=16), day + datetime.timedelta(days=16)
    part = lambda d: "%s %d" % (d.strftime("%b"), d.day)
    if first.year == last.year:
        return "Biorhythm chart, %s to %s %04d" % (part(first), part(last), last.year)
    return "Biorhythm chart, %s %04d to %s %04d" % (part(first), first.year, part(last), last.year)


application = program()
if not give_keyboard("^Ondrix $"):
    sys.exit("FAIL: the window could not be given the keyboard")
tab = wait_for(lambda: find(application, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB and a.name == "Graph"))
tab.queryAction().doAction(0)
chart = wait_for(lambda: find(application, lambda a: a.getRole() == pyatspi.ROLE_CHART))
if chart is None:
    sys.exit("FAIL: no chart")
chart.queryComponent().grabFocus()
wait_for(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED))
today = datetime.date.today()
print("chart:", chart.name)

# The chart's menu by the keys (it opens on its first item), and its sixth item, after Days….
key("Menu")
key("Down", "Down", "Down", "Down", "Down", "Return")
window = wait_for(lambda: next((w for w in application if w.name == "Calendar"), None), 100)
if window is None:
    sys.exit("FAIL: no window titled Calendar")
give_keyboard("^Calendar$")

table = wait_for(lambda: find(window, lambda a: a.getRole() == pyatspi.ROLE_TABLE), 100)
if table is None:
    sys.exit("FAIL: the calendar's days are no table")
cells = table.queryTable()
print("table:", table.name, cells.nRows, "rows", cells.nColumns, "columns")
if cells.nColumns != 7 or not 4 <= cells.nRows <= 6:
    sys.exit("FAIL: %d columns, %d rows" % (cells.nColumns, cells.nRows))
heads = [cells.getColumnHeader(c).name for c in range(7)]
print("heads:", heads)
weekdays = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
if sorted(heads) != sorted(weekdays) or heads != weekdays[weekdays.index(heads[0]):] + weekdays[:weekdays.index(heads[0])]:
    sys.exit("FAIL: the columns' headers are not the weekdays in order")

focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        try:
            focus_events.append((event.source.getRole(), event.source.name))
        except Exception:
            focus_events.append((None, "?"))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
focused = wait_for(lambda: find(table, lambda a: a.getRole() == pyatspi.ROLE_TABLE_CELL
                                and a.getState().contains(pyatspi.STATE_FOCUSED)), 100)
reading = "%s, %s %d %04d: Physical " % (today.strftime("%A"), today.strftime("%b"), today.day, today.year)
print("focused cell:", focused.name if focused else None)
if focused is None or not focused.name.startswith(reading) or "average" not in focused.name:
    sys.exit("FAIL: the focused cell is not named with the chart's day's reading")

pump(0.5)
focus_events.clear()
key("Right")
pump(1.5)
tomorrow = today + datetime.timedelta(days=1)
print("focus events:", focus_events)
heard = "%s, %s %d %04d: " % (tomorrow.strftime("%A"), tomorrow.strftime("%b"), tomorrow.day, tomorrow.year)
if not focus_events or focus_events[-1][0] != pyatspi.ROLE_TABLE_CELL or not focus_events[-1][1].startswith(heard):
    sys.exit("FAIL: the cursor's move was not heard as the next day's cell")


def heard_as(day):
    return "%s, %s %d %04d: " % (day.strftime("%A"), day.strftime("%b"), day.day, day.year)


def heard_in_main_loop(keys):
    """The focus heard after each key, pressed in turn while the listener runs in AT-SPI's own
    main loop, as a screen reader's does: there the names of cells already met come from the
    client's cache, unless the program says they changed."""
    heard = []

    def press():
        for each in keys:
            focus_events.clear()
            key(each, settle=1.0)
            heard.append(focus_events[-1][1] if focus_events else None)
        GLib.idle_add(pyatspi.Registry.stop)

    presser = threading.Thread(target=press)
    GLib.idle_add(presser.start)
    pyatspi.Registry.start()
    presser.join()
    return heard


# Home, then a week at a time into the next month: the cells of its first weeks stand where this
# month's stood, and each must be heard with its own day, not one read in the month before.
first = tomorrow.replace(day=1)
steps = ["Home"] + ["Down"] * 6
for step, name in enumerate(heard_in_main_loop(steps)):
    day = first + datetime.timedelta(days=7 * step)
    print("heard:", name)
    if first == tomorrow and step == 0:
        continue  # Home moved nothing
    if not name or not name.startswith(heard_as(day)):
        sys.exit("FAIL: the cursor on %s was heard as %r" % (day, name))

key("Return")
moved = wait_for(lambda: chart.name if chart.name.endswith(span_name(day)) else None, 50)
print("chart after Return:", chart.name)
if not moved:
    sys.exit("FAIL: Return did not put the chart on the cursor's day")

# Previous, reached by Tab from the days and pressed, tells the month it shows on itself.
told = []
pyatspi.Registry.registerEventListener(lambda event: told.append((event.source.name, event.source.description)),
                                       "object:property-change:accessible-description")
focus_events.clear()
key("Tab")
pump(1.0)
print("Tab from the days:", focus_events[-1:])
if not focus_events or focus_events[-1][1] != "Previous":
    sys.exit("FAIL: Tab from the days did not reach Previous")
key("space")
pump(1.0)
month_before = (day.replace(day=1) - datetime.timedelta(days=1)).strftime("%B %Y")
print("told on Previous:", told)
if ("Previous", month_before) not in told:
    sys.exit("FAIL: Previous did not tell the month it shows, %s" % month_before)

# Back to the days: the cursor's day is heard last, after the table's own name.
focus_events.clear()
key("shift+Tab")
pump(1.0)
before = day.replace(day=1) - datetime.timedelta(days=1)
cursor = before.replace(day=min(day.day, before.day))
print("back in the days:", focus_events)
if not focus_events or focus_events[-1][0] != pyatspi.ROLE_TABLE_CELL or not focus_events[-1][1].startswith(heard_as(cursor)):
    sys.exit("FAIL: back in the days, the cursor's day %s was not heard last" % cursor)

key("Escape")
if not wait_for(lambda: all(w.name != "Calendar" for w in application), 50):
    sys.exit("FAIL: Escape did not close the Calendar window")
print("PASS")
