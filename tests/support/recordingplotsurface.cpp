// SPDX-License-Identifier: MIT
#include "recordingplotsurface.h"

namespace ondrix {

// The base class's ResetScale is given the pixel size before anything is drawn; the defaults of
// 416 by 221 apply when a test names none.
RecordingPlotSurface::RecordingPlotSurface(float widthPixels, float heightPixels)
{
    ResetScale(widthPixels, heightPixels);
}

// The erase colour is kept, and every other list is emptied, so after a redraw the lists hold only
// what was drawn since the last erase.
void RecordingPlotSurface::Erase(ColorRef color)
{
    erased.push_back({color});
    strokes.clear();
    texts.clear();
    fills.clear();
    ellipses.clear();
}

void RecordingPlotSurface::StrokeLine(PlotPoint from, PlotPoint to, ColorRef color)
{
    // Width and style come from the surface's current pen at the moment of the call, so a test
    // sees the pen each line was drawn with.
    strokes.push_back({from, to, color, DrawWidth(), Style()});
}

void RecordingPlotSurface::FillRectangle(PlotPoint corner, PlotPoint opposite, ColorRef color)
{
    fills.push_back({corner, opposite, color});
}

void RecordingPlotSurface::StrokeEllipse(PlotPoint center, float radiusX, float radiusY, ColorRef color)
{
    ellipses.push_back({center, radiusX, radiusY, color, DrawWidth()});
}

void RecordingPlotSurface::DrawText(PlotPoint topLeft, std::string_view text)
{
    texts.push_back({topLeft, std::string(text), ForeColor(), FontSize()});
}

float RecordingPlotSurface::MeasureWidth(std::string_view text) const
{
    // Example: "abc" at 10 points is 3 × 0.5 × 10 / 10 = 1.5 units wide, and 3.0 at 20 points; the
    // height ignores the text, one line at 10 points being 1.4.
    return static_cast<float>(text.size()) * kCharWidthAt10 * FontSize() / 10.0f;
}

float RecordingPlotSurface::MeasureHeight(std::string_view) const
{
    return kLineHeightAt10 * FontSize() / 10.0f;
}

}  // namespace ondrix
