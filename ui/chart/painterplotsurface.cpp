// SPDX-License-Identifier: MIT
#include "ui/chart/painterplotsurface.h"

#include "ui/chart/qcolor.h"

namespace ondrix {

PainterPlotSurface::PainterPlotSurface(QSize logicalSize, qreal devicePixelRatio, const QFont &font)
    : logicalSize_(logicalSize), devicePixelRatio_(devicePixelRatio), texts_(font)
{
    ResetScale(logicalSize.width(), logicalSize.height());
}

PainterPlotSurface::PainterPlotSurface(QPainter &painter, QSize logicalSize, const QFont &font)
    : logicalSize_(logicalSize), handedPainter_(&painter), texts_(font)
{
    ResetScale(logicalSize.width(), logicalSize.height());
}

QImage &PainterPlotSurface::Canvas() const
{
    // Made on first use: until the Graph page is first shown, the picture costs no memory.
    if (image_.isNull()) {
        image_ = QImage(logicalSize_ * devicePixelRatio_, QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatio_);
        image_.fill(Qt::white);
    }
    return image_;
}

PainterPlotSurface::~PainterPlotSurface() = default;

const QImage &PainterPlotSurface::Image()
{
    EndPainting();
    return Canvas();
}

const QPaintDevice &PainterPlotSurface::Device() const
{
    return handedPainter_ ? *handedPainter_->device() : Canvas();
}

QPainter &PainterPlotSurface::Painter()
{
    if (handedPainter_)
        return *handedPainter_;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&Canvas());
        pen_.reset();
        painterPoints_ = -1;
    }
    return *painter_;
}

void PainterPlotSurface::EndPainting() { painter_.reset(); }

QPointF PainterPlotSurface::ToPixels(PlotPoint p) const
{
    return {p.x * logicalSize_.width() / ScaleWidth(), p.y * logicalSize_.height() / ScaleHeight()};
}

LaidTexts::Sized &PainterPlotSurface::CurrentFont() const { return texts_.AtSize(FontSize(), Device()); }

void PainterPlotSurface::Erase(ColorRef color)
{
    if (handedPainter_) {
        handedPainter_->fillRect(QRectF(QPointF(0, 0), QSizeF(logicalSize_)), ToQColor(color));
        return;
    }
    EndPainting();
    Canvas().fill(ToQColor(color));
}

void PainterPlotSurface::StrokeLine(PlotPoint from, PlotPoint to, ColorRef color)
{
    QPainter &painter = Painter();
    // A curve is 33 segments in one pen: the painter is told only when the pen changes.
    const PenKey key{color, DrawWidth(), Style()};
    if (key != pen_) {
        pen_ = key;
        // Wide curves are smoothed; the thin axes, ticks and dots stay crisp.
        painter.setRenderHint(QPainter::Antialiasing, DrawWidth() > 1);
        const bool dotted = Style() == DrawStyle::Dotted;
        const Qt::PenStyle style = dotted ? Qt::DotLine : Style() == DrawStyle::Dashed ? Qt::DashLine : Qt::SolidLine;
        painter.setPen(QPen(ToQColor(color), DrawWidth(), style, dotted ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    }
    painter.drawLine(ToPixels(from), ToPixels(to));
}

void PainterPlotSurface::FillRectangle(PlotPoint corner, PlotPoint opposite, ColorRef color)
{
    QPainter &painter = Painter();
    // Crisp edges, so that neighbouring boxes meet without a seam; the lines' smoothing is kept.
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(ToPixels(corner), ToPixels(opposite)).normalized(), ToQColor(color));
    painter.setRenderHint(QPainter::Antialiasing, smooth);
}

void PainterPlotSurface::StrokeEllipse(PlotPoint center, float radiusX, float radiusY, ColorRef color)
{
    QPainter &painter = Painter();
    pen_.reset();  // the smoothing below is not the pen's that the next line expects
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Qt::PenStyle style = Style() == DrawStyle::Dotted ? Qt::DotLine : Style() == DrawStyle::Dashed ? Qt::DashLine : Qt::SolidLine;
    painter.setPen(QPen(ToQColor(color), DrawWidth(), style));
    painter.setBrush(Qt::NoBrush);
    const QPointF radii = ToPixels({radiusX, radiusY});
    painter.drawEllipse(ToPixels(center), radii.x(), radii.y());
}

void PainterPlotSurface::DrawText(PlotPoint topLeft, std::string_view text)
{
    QPainter &painter = Painter();
    LaidTexts::Sized &sized = CurrentFont();
    if (painterPoints_ != FontSize()) {
        painter.setFont(sized.Font());
        painterPoints_ = FontSize();
    }
    painter.setPen(ToQColor(ForeColor()));
    pen_.reset();  // the painter now holds the text's pen, not the last line's
    painter.drawStaticText(ToPixels(topLeft), sized.Lay(text).layout);
}

float PainterPlotSurface::MeasureWidth(std::string_view text) const
{
    return static_cast<float>(CurrentFont().Lay(text).width * ScaleWidth() / logicalSize_.width());
}

float PainterPlotSurface::MeasureHeight(std::string_view) const
{
    return static_cast<float>(CurrentFont().Metrics().height() * ScaleHeight() / logicalSize_.height());
}

}  // namespace ondrix
