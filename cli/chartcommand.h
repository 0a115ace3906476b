// SPDX-License-Identifier: MIT
// The chart as a file for the command line: the same drawing as Save Chart As…
#pragma once

#include <QByteArray>
#include <QString>

#include "core/appstate.h"

namespace ondrix {

// Needs a QGuiApplication (on any platform, offscreen too) and the window's font substitutions.
QByteArray ChartFileBytes(const AppState &state, const QString &suffix, int pixelRatio, QString *why);

// Why a drawing could not be made, from EncodeChart's pluginError: empty when that says nothing.
QString WhyNotDrawn(const QString &pluginError);

}  // namespace ondrix
