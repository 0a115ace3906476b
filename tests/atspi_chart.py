#!/usr/bin/python3
"""The real window through AT-SPI, as a screen reader hears it: the chart's role is chart, and
a Right key on it changes its description to the next day's reading.
Usage: atspi_chart.py (inside a session bus, with the program running on $DISPLAY)."""
import subprocess
import sys
import time

import pyatspi


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if predicate(root):
            return root
        for child in root:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


# Generous: under the sanitizers, on a loaded machine, the program can take many seconds to show.
def wait_for(what, attempts=600):
    for _ in range(attempts):
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return None


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in desktop if a is not None and a.name.lower() == "ondrix"), None)


application = wait_for(app)
if application is None:
    sys.exit("FAIL: the program did not appear on the accessibility bus")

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
wait_for(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED))
before = chart.description
subprocess.run(["xdotool", "key", "Right"], check=True)
after = wait_for(lambda: chart.description if chart.description != before else None)
print("before:", before)
print("after:", after)
if not after or "next crucial day" in after:
    sys.exit("FAIL: Right did not change the chart's description to the next day's reading")
print("PASS")
