/*
 * Logs each erase, line and text, with the pen width, style, colour and font size in force, rather
 * than drawing them; an erase drops the lines and texts logged before it.
 */
#include "ui/chart/recordingplotsurface.h"

namespace ondrix {

RecordingPlotSurface::RecordingPlotSurface(float widthPixels, float heightPixels)
{
    ResetScale(widthPixels, heightPixels);
}

void RecordingPlotSurface::Erase(ColorRef color)
{
    erased.push_back({color});
    strokes.clear();
    texts.clear();
}

void RecordingPlotSurface::StrokeLine(PlotPoint from, PlotPoint to, ColorRef color)
{
    strokes.push_back({from, to, color, DrawWidth(), Style()});
}

void RecordingPlotSurface::DrawText(PlotPoint topLeft, std::string_view text)
{
    texts.push_back({topLeft, std::string(text), ForeColor(), FontSize()});
}

PlotPoint RecordingPlotSurface::MeasureText(std::string_view text) const
{
    // Sizes grow with the font: at 20 points the scale is 2, so a five-byte text is 5 ×
    // kCharWidthAt10 × 2 wide.
    const float scale = FontSize() / 10.0f;
    return {static_cast<float>(text.size()) * kCharWidthAt10 * scale, kLineHeightAt10 * scale};
}

}  // namespace ondrix
