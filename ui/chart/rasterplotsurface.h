// A surface that draws into an off-screen image, kept until the next erase.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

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
    QPainter &Painter();
    void EndPainting();
    QPointF ToPixels(PlotPoint p) const;
    QFont CurrentFont() const;

    QSize logicalSize_;
    QImage image_;
    QFont font_;
    std::unique_ptr<QPainter> painter_;  // open while a drawing is in progress
};

}  // namespace ondrix
