#include "ui/chart/rasterplotsurface.h"

#include <QFontMetricsF>

#include "ui/controls.h"

namespace ondrix {

RasterPlotSurface::RasterPlotSurface(QSize logicalSize, qreal devicePixelRatio, const QFont &font)
    : logicalSize_(logicalSize),
      image_(logicalSize * devicePixelRatio, QImage::Format_RGB32),
      font_(font)
{
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(Qt::white);
    ResetScale(logicalSize.width(), logicalSize.height());
}

RasterPlotSurface::~RasterPlotSurface() = default;

const QImage &RasterPlotSurface::Image()
{
    EndPainting();
    return image_;
}

QPainter &RasterPlotSurface::Painter()
{
    if (!painter_)
        painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void RasterPlotSurface::EndPainting() { painter_.reset(); }

QPointF RasterPlotSurface::ToPixels(PlotPoint p) const
{
    return {p.x * logicalSize_.width() / ScaleWidth(), p.y * logicalSize_.height() / ScaleHeight()};
}

QFont RasterPlotSurface::CurrentFont() const
{
    QFont font = font_;
    font.setPointSizeF(FontSize());
    return font;
}

void RasterPlotSurface::Erase(ColorRef color)
{
    EndPainting();
    image_.fill(ToQColor(color));
}

void RasterPlotSurface::StrokeLine(PlotPoint from, PlotPoint to, ColorRef color)
{
    QPainter &painter = Painter();
    // Wide curves are smoothed; the thin axes, ticks and dots stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, DrawWidth() > 1);
    QPen pen(ToQColor(color), DrawWidth(), Style() == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    if (Style() == DrawStyle::Dotted)
        pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(ToPixels(from), ToPixels(to));
}

void RasterPlotSurface::DrawText(PlotPoint topLeft, std::string_view text)
{
    QPainter &painter = Painter();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont font = CurrentFont();
    painter.setFont(font);
    painter.setPen(ToQColor(ForeColor()));
    const QPointF at = ToPixels(topLeft);
    painter.drawText(QPointF(at.x(), at.y() + QFontMetricsF(font, &image_).ascent()),
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

PlotPoint RasterPlotSurface::MeasureText(std::string_view text) const
{
    const QFontMetricsF metrics(CurrentFont(), &image_);
    const qreal width = metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return {static_cast<float>(width * ScaleWidth() / logicalSize_.width()),
            static_cast<float>(metrics.height() * ScaleHeight() / logicalSize_.height())};
}

}  // namespace ondrix
