#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The real window through AT-SPI, as a screen reader hears it: the chart's role is chart, and
a Right key on it changes its description to the next day's reading; after Save Chart As… and
its "replace it?" question the window is active again, the chart has the focus and says where
the chart went; a click on the birth day field leaves the focus on the red slider, and the last
focus event tells that slider.
Usage: atspi_chart.py (inside a session bus, with the program running on $DISPLAY)."""
import os
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from atspibus import application as program, find, give_keyboard, key, pump, wait_for, windows  # noqa: E402


application = program()
# No window manager gives it the keyboard; the window is given it here, as a click would.
if not give_keyboard("^Ondrix $"):
    sys.exit("FAIL: the window could not be given the keyboard")

tab = wait_for(lambda: find(application, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB and a.name == "Graph"))
if tab is None:
    sys.exit("FAIL: no Graph tab")
tab.queryAction().doAction(0)

chart = wait_for(lambda: find(application, lambda a: a.getRole() == pyatspi.ROLE_CHART))
if chart is None:
    sys.exit("FAIL: no control has the role chart")
print("chart:", chart.name)
if not chart.name.startswith("Biorhythm chart, "):
    sys.exit("FAIL: the chart's name does not give its span: " + chart.name)

chart.queryComponent().grabFocus()
if not wait_for(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED)):
    sys.exit("FAIL: the chart did not take the focus")
before = chart.description
subprocess.run(["xdotool", "key", "Right"], check=True)
after = wait_for(lambda: chart.description if chart.description != before else None)
print("before:", before)
print("after:", after)
if not after or "next crucial day" in after:
    sys.exit("FAIL: Right did not change the chart's description to the next day's reading")


# Save Chart As… over a file that exists, by the keys: the menu (opening on its first item), the
# second item, the file's name, Return, and Return again for "Yes" in the question.
existing = os.path.join(tempfile.mkdtemp(), "existing.png")
with open(existing, "w") as f:
    f.write("to be replaced")
key("Menu")
key("Down", "Return")
if not wait_for(lambda: ("Save Chart As", True) in windows(application), attempts=100):
    sys.exit("FAIL: Save Chart As did not open")
key("ctrl+a")
subprocess.run(["xdotool", "type", existing], check=True)
key("Return")
def replace_question():
    return any(w.name == "Save Chart As" and pyatspi.findDescendant(w, lambda x: "already exists" in (x.name or ""))
               for w in application)


if not wait_for(replace_question, attempts=100):
    sys.exit("FAIL: no question about replacing the file")
key("Return")
if not wait_for(lambda: ("Ondrix", True) in windows(application) and chart.getState().contains(pyatspi.STATE_FOCUSED),
                attempts=100):
    sys.exit("FAIL: after the question the window is not active with the chart focused: %s" % windows(application))
print("after saving:", chart.description[:80])
if not chart.description.startswith("Saved as " + existing):
    sys.exit("FAIL: the chart does not say where it was saved")
with open(existing, "rb") as f:
    if f.read(8) != b"\x89PNG\r\n\x1a\n":
        sys.exit("FAIL: the file was not replaced by the chart")

# The focus events a screen reader hears, in the order they come.
focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        try:
            focus_events.append((event.source.getRole(), event.source.name))
        except Exception:
            focus_events.append((None, "?"))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
settings = find(application, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB and a.name == "Settings")
settings.queryAction().doAction(0)
field = wait_for(lambda: find(application, lambda a: a.name == "Birth day" and a.getRole() != pyatspi.ROLE_SPIN_BUTTON))
if field is None:
    sys.exit("FAIL: no Birth day field")
states = field.getState()
print("field:", field.getRoleName(), "focusable" if states.contains(pyatspi.STATE_FOCUSABLE) else "not focusable",
      "editable" if states.contains(pyatspi.STATE_EDITABLE) else "not editable",
      "read-only" if states.contains(pyatspi.STATE_READ_ONLY) else "")
if states.contains(pyatspi.STATE_EDITABLE) or states.contains(pyatspi.STATE_FOCUSABLE):
    sys.exit("FAIL: the read-only field says it is editable or focusable")
# A screen reader's "grab focus" is refused, not bounced on to the slider unheard.
if field.queryComponent().grabFocus():
    sys.exit("FAIL: the field took a grab of the focus it cannot keep")
pump(1)
focus_events.clear()
extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
                "click", "1"], check=True)
pump(2)
print("focus events:", focus_events)
red = find(application, lambda a: a.getRole() == pyatspi.ROLE_SLIDER and a.name == "Background red")
if red is None or not red.getState().contains(pyatspi.STATE_FOCUSED):
    sys.exit("FAIL: the red slider does not hold the focus after the click")
if not focus_events or focus_events[-1] != (pyatspi.ROLE_SLIDER, "Background red"):
    sys.exit("FAIL: the last focus event is not the red slider's")
if any(name == "Birth day" for _, name in focus_events):
    sys.exit("FAIL: the field was told as focused")
print("red slider:", red.name, red.queryValue().currentValue)
print("PASS")
