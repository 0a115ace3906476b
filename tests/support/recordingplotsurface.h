// SPDX-License-Identifier: MIT
// A surface that keeps a list of what was drawn, for tests.
#pragma once

#include <string>
#include <vector>

#include "ui/chart/plotsurface.h"

namespace ondrix {

// Drawing calls are appended to public lists that tests read directly, and the drawing overrides
// are protected, so they are reached by drawing through PlotSurface.
class RecordingPlotSurface : public PlotSurface {
public:
    // Text is measured as if every character were charWidth units wide at 10 points.
    explicit RecordingPlotSurface(float widthPixels = 416, float heightPixels = 221);

    // One entry per Erase call; this is the only list Erase leaves in place, so tests can count
    // redraws.
    struct Erased {
        ColorRef color;
    };
    struct Stroke {
        PlotPoint from, to;
        ColorRef color;
        // DrawWidth() as it stood when the line was stroked.
        int width;
        DrawStyle style;
    };
    struct Fill {
        PlotPoint corner, opposite;
        ColorRef color;
    };
    struct EllipseStroke {
        PlotPoint center;
        float radiusX, radiusY;
        ColorRef color;
        int width;
    };
    struct Text {
        PlotPoint topLeft;
        std::string text;
        // ForeColor() at the time of drawing, since DrawText is given no colour.
        ColorRef color;
        float fontSize;
    };

    std::vector<Erased> erased;
    std::vector<Stroke> strokes;
    std::vector<Text> texts;
    std::vector<Fill> fills;
    std::vector<EllipseStroke> ellipses;

    // MeasureWidth and MeasureHeight scale these fixed measures linearly by the font size over 10.
    static constexpr float kCharWidthAt10 = 0.5f;
    static constexpr float kLineHeightAt10 = 1.4f;

protected:
    void Erase(ColorRef color) override;
    void StrokeLine(PlotPoint from, PlotPoint to, ColorRef color) override;
    void FillRectangle(PlotPoint corner, PlotPoint opposite, ColorRef color) override;
    void StrokeEllipse(PlotPoint center, float radiusX, float radiusY, ColorRef color) override;
    void DrawText(PlotPoint topLeft, std::string_view text) override;
    float MeasureWidth(std::string_view text) const override;
    float MeasureHeight(std::string_view text) const override;
};

}  // namespace ondrix
