// SPDX-License-Identifier: MIT
// A surface that draws with QPainter: on an off-screen image of its own, kept until the next
// erase (the screen, copies, PNG files, printing), or with a painter that is handed to it (SVG
// and PDF files, where lines and text stay vectors).
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "ui/chart/plotsurface.h"
#include "ui/workarounds/laidtexts.h"

namespace ondrix {

class PainterPlotSurface : public PlotSurface {
public:
    // An image of its own: logicalSize in device-independent pixels, holding devicePixelRatio
    // times as many device pixels.
    PainterPlotSurface(QSize logicalSize, qreal devicePixelRatio, const QFont &font);
    // Draws with painter, which is active and stays so, into the rectangle (0, 0) to logicalSize
    // of its current coordinates. Fonts are measured for the painter's device.
    PainterPlotSurface(QPainter &painter, QSize logicalSize, const QFont &font);
    ~PainterPlotSurface() override;

    // The picture as drawn so far, ready to be shown; an image surface only.
    const QImage &Image();

protected:
    void Erase(ColorRef color) override;
    void StrokeLine(PlotPoint from, PlotPoint to, ColorRef color) override;
    void FillRectangle(PlotPoint corner, PlotPoint opposite, ColorRef color) override;
    void StrokeEllipse(PlotPoint center, float radiusX, float radiusY, ColorRef color) override;
    void DrawText(PlotPoint topLeft, std::string_view text) override;
    float MeasureWidth(std::string_view text) const override;
    float MeasureHeight(std::string_view text) const override;

private:
    QPainter &Painter();
    void EndPainting();
    QPointF ToPixels(PlotPoint p) const;
    LaidTexts::Sized &CurrentFont() const;
    QImage &Canvas() const;
    const QPaintDevice &Device() const;

    struct PenKey {
        ColorRef color;
        int width;
        DrawStyle style;
        bool operator==(const PenKey &) const = default;
    };

    QSize logicalSize_;
    qreal devicePixelRatio_ = 1;
    mutable QImage image_;              // see Canvas(); unused with a painter handed in
    QPainter *handedPainter_ = nullptr;  // not owned
    mutable LaidTexts texts_;
    std::unique_ptr<QPainter> painter_;  // on the image, open while a drawing is in progress
    std::optional<PenKey> pen_;          // the pen the painter holds
    float painterPoints_ = -1;           // the size of the font the painter holds
};

}  // namespace ondrix
