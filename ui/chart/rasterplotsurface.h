// A surface that draws into an off-screen image, kept until the next erase.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "ui/chart/plotsurface.h"
#include "ui/workarounds/laidtexts.h"

namespace ondrix {

class RasterPlotSurface : public PlotSurface {
public:
    // logicalSize in device-independent pixels; the image holds devicePixelRatio times as many.
    RasterPlotSurface(QSize logicalSize, qreal devicePixelRatio, const QFont &font);
    ~RasterPlotSurface() override;

    // The picture as drawn so far, ready to be shown.
    const QImage &Image();

protected:
    void Erase(ColorRef color) override;
    void StrokeLine(PlotPoint from, PlotPoint to, ColorRef color) override;
    void DrawText(PlotPoint topLeft, std::string_view text) override;
    float MeasureWidth(std::string_view text) const override;
    float MeasureHeight(std::string_view text) const override;

private:
    QPainter &Painter();
    void EndPainting();
    QPointF ToPixels(PlotPoint p) const;
    LaidTexts::Sized &CurrentFont() const;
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
    mutable LaidTexts texts_;
    std::unique_ptr<QPainter> painter_;  // open while a drawing is in progress
    std::optional<PenKey> pen_;          // the pen the open painter holds
    float painterPoints_ = -1;           // the size of the font the open painter holds
};

}  // namespace ondrix
