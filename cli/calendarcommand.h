// SPDX-License-Identifier: MIT
// The calendar as a file for the command line: the drawing the Calendar window saves.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/appstate.h"

namespace ondrix {

// month 1..12, or 0 for the twelve months of the year; "png", "svg" or "pdf". Needs a
// QGuiApplication (offscreen will do) and the window's font substitutions.
QByteArray CalendarFileBytes(const AppState &state, int year, int month, const QString &suffix, QString *why);

}  // namespace ondrix
