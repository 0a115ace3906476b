// SPDX-License-Identifier: MIT
// The chart as a file: a PNG of its picture, or SVG and PDF drawn again as lines and text by
// the same DrawGraph that draws the screen.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "ui/chart/chartdrawing.h"

namespace ondrix {

enum class ChartFormat { Png, Svg, Pdf };

// By the file name's suffix, in any case; nothing for another suffix.
std::optional<ChartFormat> ChartFormatOf(const QString &file);
QString SuffixOf(ChartFormat format);

// The file's bytes; empty when they could not be made. When that was because the plugin the
// format needs (SVG's) could not be loaded, pluginError says why.
QByteArray EncodeChart(const ChartDrawing &chart, ChartFormat format, QString *pluginError = nullptr);

}  // namespace ondrix
