#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A notification server that owns org.freedesktop.Notifications on the session bus and never
answers a call: each is taken and kept. Writes "ready" to standard output once the name is its."""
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
</interface></node>"""
kept = []


def called(connection, sender, path, interface, method, parameters, invocation):
    kept.append(invocation)  # never returned


def acquired(connection, name):
    print("ready", flush=True)


def got_bus(connection, name):
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    connection.register_object("/org/freedesktop/Notifications", info, called, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.Notifications", Gio.BusNameOwnerFlags.NONE, got_bus, acquired,
                 lambda *_: sys.exit(1))
GLib.MainLoop().run()
