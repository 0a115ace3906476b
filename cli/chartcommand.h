// SPDX-License-Identifier: MIT
// The chart as a file for the command line: the same drawing as Save Chart As…
#pragma once

#include <QByteArray>
#include <QString>

#include "core/appstate.h"

namespace ondrix {

struct ChartDrawing;

// Needs a QGuiApplication (on any platform, offscreen too) and the window's font substitutions.
QByteArray ChartFileBytes(const AppState &state, const QString &suffix, int pixelRatio, QString *why);

// The drawing as a file's bytes, "png", "svg" or "pdf" by suffix; empty when it could not be made,
// with why when that can be told (the SVG plugin missing beside the program).
QByteArray DrawingFileBytes(const ChartDrawing &drawing, const QString &suffix, QString *why);

}  // namespace ondrix
