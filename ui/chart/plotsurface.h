// SPDX-License-Identifier: MIT
// The drawing operations the chart needs of its picture, in user units.
#pragma once

#include <string_view>

#include "core/colors.h"

namespace ondrix {

enum class DrawStyle : int { Solid = 0, Dashed = 1, Dotted = 2 };

struct PlotPoint {
    float x, y;
    bool operator==(const PlotPoint &) const = default;
};

// Keeps the scale, the current point, the pen and the text colour and size; an
// implementation supplies the primitives that touch the image.
class PlotSurface {
public:
    virtual ~PlotSurface() = default;

    void SetScaleWidth(float width) { scaleWidth_ = width; }
    void SetScaleHeight(float height) { scaleHeight_ = height; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }

    // Fills the whole surface, erasing everything drawn before.
    void SetBackColor(ColorRef color) { Erase(color); }

    void SetDrawWidth(int pixels) { drawWidth_ = pixels; }
    void SetDrawStyle(DrawStyle style) { drawStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }
    DrawStyle Style() const { return drawStyle_; }

    void SetCurrentX(float x) { current_.x = x; }
    void SetCurrentY(float y) { current_.y = y; }

    // From the current point; the end becomes the current point.
    void Line(float x, float y, ColorRef color) { Line(current_.x, current_.y, x, y, color); }
    void Line(float x1, float y1, float x2, float y2, ColorRef color)
    {
        StrokeLine({x1, y1}, {x2, y2}, color);
        current_ = {x2, y2};
    }

    // A rectangle between two corners, filled with the colour and without an outline.
    void FillBox(float x1, float y1, float x2, float y2, ColorRef color) { FillRectangle({x1, y1}, {x2, y2}, color); }
    // An ellipse's outline around a centre, in the pen's width and style; the current point stays.
    void Ellipse(float centerX, float centerY, float radiusX, float radiusY, ColorRef color)
    {
        StrokeEllipse({centerX, centerY}, radiusX, radiusY, color);
    }

    void SetForeColor(ColorRef color) { foreColor_ = color; }
    ColorRef ForeColor() const { return foreColor_; }
    void SetFontSize(float points) { fontSize_ = points; }
    float FontSize() const { return fontSize_; }

    float TextWidth(std::string_view text) const { return MeasureWidth(text); }
    float TextHeight(std::string_view text) const { return MeasureHeight(text); }

    // Only the glyphs are painted, with the top left of the text's box at the current point.
    void Print(std::string_view text) { DrawText(current_, text); }

protected:
    // The scale the surface has before anyone sets one: its size in pixels.
    void ResetScale(float width, float height)
    {
        scaleWidth_ = width;
        scaleHeight_ = height;
    }

    virtual void Erase(ColorRef color) = 0;
    virtual void StrokeLine(PlotPoint from, PlotPoint to, ColorRef color) = 0;
    virtual void FillRectangle(PlotPoint corner, PlotPoint opposite, ColorRef color) = 0;
    virtual void StrokeEllipse(PlotPoint center, float radiusX, float radiusY, ColorRef color) = 0;
    virtual void DrawText(PlotPoint topLeft, std::string_view text) = 0;
    // In user units. The height is the font's line height, whatever the text.
    virtual float MeasureWidth(std::string_view text) const = 0;
    virtual float MeasureHeight(std::string_view text) const = 0;

private:
    float scaleWidth_ = 1;
    float scaleHeight_ = 1;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    PlotPoint current_{0, 0};
    ColorRef foreColor_ = kWhite;
    float fontSize_ = 9.75f;
};

}  // namespace ondrix
