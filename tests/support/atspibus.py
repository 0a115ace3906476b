# SPDX-License-Identifier: MIT
"""What every AT-SPI check of the real program needs: finding it and its controls on the
accessibility bus, waiting for them, pressing keys as a user would, and hearing the events a
screen reader hears. Imported by the tests/atspi_*.py scripts and tests/sound_check.py."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find(root, predicate, depth=0, deepest=14):
    """The first accessible under root (root included) that predicate accepts, or None."""
    if root is None or depth > deepest:
        return None
    try:
        if predicate(root):
            return root
        for child in root:
            found = find(child, predicate, depth + 1, deepest)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def find_all(root, predicate, depth=0, deepest=14):
    """Every accessible under root that predicate accepts, in the tree's order."""
    found = []
    if root is None or depth > deepest:
        return found
    try:
        if predicate(root):
            found.append(root)
        for child in root:
            found += find_all(child, predicate, depth + 1, deepest)
    except Exception:
        pass
    return found


# Generous: under the sanitizers, on a loaded machine, the program can take many seconds to show.
def wait_for(what, attempts=600):
    """what's first true value, asked every tenth of a second; None when it never came."""
    for _ in range(attempts):
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return None


def pump(seconds):
    """Lets the registered listeners hear what came in the next seconds."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def key(*keys, settle=0.5):
    """Presses the keys in turn on the window that has the keyboard, as xdotool names them."""
    subprocess.run(["xdotool", "key", "--delay", "100"] + list(keys), check=True)
    time.sleep(settle)


def type_text(text):
    subprocess.run(["xdotool", "type", text], check=True)


def give_keyboard(title):
    """No window manager gives a window the keyboard: it is given here, as a click would.
    title is a regular expression for the window's title."""
    return wait_for(lambda: subprocess.run(["xdotool", "search", "--name", title, "windowfocus", "--sync"],
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0,
                    attempts=100) is not None


def application(name="ondrix"):
    """The program on the bus, once it is there; the check fails when it never comes."""
    desktop = pyatspi.Registry.getDesktop(0)
    found = wait_for(lambda: next((a for a in desktop if a is not None and a.name.lower() == name), None))
    if found is None:
        sys.exit("FAIL: the program did not appear on the accessibility bus")
    return found


def window(app, title, attempts=100):
    """The program's top-level window of that title, once shown."""
    return wait_for(lambda: next((w for w in app if w.name == title), None), attempts)


def windows(app):
    """The titles of the program's windows, each with whether it is active."""
    return {(w.name, w.getState().contains(pyatspi.STATE_ACTIVE)) for w in app}


def focused(root):
    return find(root, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))


def by_role(root, role, name=None):
    """The first accessible of the role (and name, when given) under root, once there."""
    return wait_for(lambda: find(root, lambda a: a.getRole() == role and (name is None or a.name == name)), 100)


def open_page(app, name):
    """Shows the main window's page by its tab, as a screen reader's action would."""
    tab = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_PAGE_TAB and a.name == name))
    if tab is None:
        sys.exit("FAIL: no %s tab" % name)
    tab.queryAction().doAction(0)
    return tab


def chart_focused(app):
    """The Graph page shown and its chart holding the keys."""
    open_page(app, "Graph")
    chart = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_CHART))
    if chart is None:
        sys.exit("FAIL: no control has the role chart")
    chart.queryComponent().grabFocus()
    if not wait_for(lambda: chart.getState().contains(pyatspi.STATE_FOCUSED)):
        sys.exit("FAIL: the chart did not take the focus")
    return chart


def parent_role(accessible):
    try:
        return accessible.parent.getRole() if accessible.parent is not None else None
    except Exception:
        return None


class Heard:
    """The events a screen reader hears, in the order they come: each a tuple of the event's kind
    (its type's last part: "focused", "description", "checked" ...), the source's role, name and
    description, and the event's detail1."""

    def __init__(self, *kinds):
        self.events = []
        self.sources = []
        for kind in kinds or ("object:state-changed:focused", "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(self._on_event, kind)

    def _on_event(self, event):
        kind = event.type.split(":")[-1] or event.type.split(":")[-2]
        try:
            source = event.source
            # As the source is when the event is handled (Qt's description change carries no text).
            self.events.append((kind, source.getRole(), source.name, source.description, event.detail1))
            self.sources.append(source)
        except Exception:
            self.events.append((kind, None, "?", "?", event.detail1))
            self.sources.append(None)

    def clear(self):
        pump(0.3)
        self.events.clear()
        self.sources.clear()

    def after(self, *keys, seconds=1.2):
        """Presses the keys (xdotool's names; a callable is called instead, to type text or give
        a new window the keyboard) and gives what they raise time to come; returns what came."""
        self.clear()
        for each in keys:
            if callable(each):
                each()
            else:
                key(each, settle=0.1)
        pump(seconds)
        return list(self.events)

    def last_focus(self):
        """The last focus heard, as the event and its source; (None, None) when none came."""
        focus = [(e, s) for e, s in zip(self.events, self.sources) if e[0] == "focused" and e[4] == 1]
        return focus[-1] if focus else (None, None)

    def focus(self):
        """The focus events heard (gained, not lost): role, name and description."""
        return [(role, name, description) for kind, role, name, description, detail in self.events
                if kind == "focused" and detail == 1]

    def descriptions(self):
        """The description changes heard: role, name and the new description."""
        return [(role, name, description) for kind, role, name, description, _ in self.events
                if kind == "accessible-description"]


class Checks:
    """Every check printed as it is made; the failures counted at the end."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, what):
        print(("ok - " if condition else "FAIL: ") + what, flush=True)
        if not condition:
            self.failures.append(what)
        return condition

    def done(self):
        print("%d failures" % len(self.failures))
        if self.failures:
            sys.exit(1)
        print("PASS")


def told(role, name):
    """A role and name as a screen reader would say them: 'menu item "Copy Chart"'."""
    return '%s "%s"' % (pyatspi.Atspi.role_get_name(role) if role is not None else "nothing", name)


def walk(steps, heard, check, seconds=1.5):
    """Each step is what it does, the keys (see Heard.after) and tests; each test returns whether
    it holds and what was heard."""
    for what, keys, tests in steps:
        heard.after(*keys, seconds=seconds)
        for test in tests:
            right, heard_text = test()
            check(right, "%s: %s" % (what, heard_text))
