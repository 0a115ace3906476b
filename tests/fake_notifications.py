#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A notification server of the test's own that owns org.freedesktop.Notifications on the session
bus. Usage: fake_notifications.py silent|hasty
  silent: never answers a call: each is taken and kept.
  hasty:  closes each notification at once, telling every listener on the bus before it answers
          the Notify call, as a server in do-not-disturb mode may.
Writes "ready" to standard output once the name is its."""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib

INTERFACE = """<node><interface name="org.freedesktop.Notifications">
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
  </method>
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
  </method>
  <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
</interface></node>"""
PATH = "/org/freedesktop/Notifications"
mode = sys.argv[1]
kept = []
last_id = [0]


def called(connection, sender, path, interface, method, parameters, invocation):
    if mode == "silent":
        kept.append(invocation)  # never returned
    elif method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["actions"],)))
    elif method == "Notify":
        last_id[0] += 1
        # Broadcast, and before the caller learns the id.
        connection.emit_signal(None, PATH, "org.freedesktop.Notifications", "NotificationClosed",
                               GLib.Variant("(uu)", (last_id[0], 2)))
        invocation.return_value(GLib.Variant("(u)", (last_id[0],)))
    else:
        invocation.return_value(GLib.Variant("(ssss)", ("fake", "ondrix tests", "1", "1.2")))


def acquired(connection, name):
    print("ready", flush=True)


def got_bus(connection, name):
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    connection.register_object(PATH, info, called, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.Notifications", Gio.BusNameOwnerFlags.NONE, got_bus, acquired,
                 lambda *_: sys.exit(1))
GLib.MainLoop().run()
