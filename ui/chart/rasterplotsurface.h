// A surface that draws into an off-screen image, kept until the next erase.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "ui/chart/plotsurface.h"

namespace ondrix {

class RasterPlotSurface : public PlotSurface {
public:
    // logicalSize in device-independent pixels; the image holds devicePixelRatio times as many.
    RasterPlotSurface(QSize logicalSize, qreal devicePixelRatio, const QFont &font);
    ~RasterPlotSurface() override;

    // The picture as drawn so far, ready to be shown.
    const QImage &Image();
    QSize LogicalSize() const { return logicalSize_; }

protected:
    void Erase(ColorRef color) override;
    void StrokeLine(PlotPoint from, PlotPoint to, ColorRef color) override;
    void DrawText(PlotPoint topLeft, std::string_view text) override;
    float MeasureWidth(std::string_view text) const override;
    float MeasureHeight(std::string_view text) const override;

private:
    // A text measured and laid out once: every chart repeats the same day numbers.
    struct LaidText {
        qreal width;
        QStaticText layout;
    };

    // The font at one size, with its metrics and the texts laid out in it. Each size in use is
    // made once and kept: a font made afresh has to find its engines again, which costs more
    // than measuring a label.
    struct SizedFont {
        float points = -1;
        QFont font;
        std::optional<QFontMetricsF> metrics;
        mutable std::unordered_map<std::string, LaidText> texts;
    };

    QPainter &Painter();
    void EndPainting();
    QPointF ToPixels(PlotPoint p) const;
    const SizedFont &CurrentFont() const;
    const LaidText &Laid(std::string_view text) const;
    QImage &Canvas() const;

    struct PenKey {
        ColorRef color;
        int width;
        DrawStyle style;
        bool operator==(const PenKey &) const = default;
    };

    QSize logicalSize_;
    qreal devicePixelRatio_;
    mutable QImage image_;  // see Canvas()
    QFont font_;
    mutable std::deque<SizedFont> fonts_;  // a deque, so current_ stays valid as it grows
    mutable const SizedFont *current_ = nullptr;
    std::unique_ptr<QPainter> painter_;  // open while a drawing is in progress
    std::optional<PenKey> pen_;          // the pen the open painter holds
    mutable bool painterHasFont_ = false;  // the open painter holds the sized font
};

}  // namespace ondrix
