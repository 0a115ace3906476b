// A surface that draws into an off-screen image, kept until the next erase.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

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
    PlotPoint MeasureText(std::string_view text) const override;

private:
    // The font at the current size, with its metrics; remade only when the size changes,
    // since a chart measures and prints dozens of labels at one size.
    struct SizedFont {
        float points = -1;
        QFont font;
        std::optional<QFontMetricsF> metrics;
    };

    QPainter &Painter();
    void EndPainting();
    QPointF ToPixels(PlotPoint p) const;
    const SizedFont &CurrentFont() const;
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
    mutable SizedFont sized_;
    std::unique_ptr<QPainter> painter_;  // open while a drawing is in progress
    std::optional<PenKey> pen_;          // the pen the open painter holds
    mutable bool painterHasFont_ = false;  // the open painter holds the sized font
};

}  // namespace ondrix
