// SPDX-License-Identifier: MIT
// The chart as a file for the command line: the same drawing as Save Chart As…
#pragma once

#include <QByteArray>
#include <QString>

#include "core/appstate.h"

namespace ondrix {

// Needs a QGuiApplication (on any platform, offscreen too) and the window's font substitutions.
QByteArray ChartFileBytes(const AppState &state, const QString &suffix, int pixelRatio, QString *why);

// Why a drawing of that suffix could not be made, when it can be told: an SVG file needs the
// program's printing and SVG plugin.
QString WhyNotDrawn(const QString &suffix);

}  // namespace ondrix
