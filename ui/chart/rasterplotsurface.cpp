#include "ui/chart/rasterplotsurface.h"

#include <algorithm>

#include "ui/controls.h"

namespace ondrix {

RasterPlotSurface::RasterPlotSurface(QSize logicalSize, qreal devicePixelRatio, const QFont &font)
    : logicalSize_(logicalSize), devicePixelRatio_(devicePixelRatio), font_(font)
{
    ResetScale(logicalSize.width(), logicalSize.height());
}

QImage &RasterPlotSurface::Canvas() const
{
    // Made on first use: until the Graph page is first shown, the picture costs no memory.
    if (image_.isNull()) {
        image_ = QImage(logicalSize_ * devicePixelRatio_, QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatio_);
        image_.fill(Qt::white);
    }
    return image_;
}

RasterPlotSurface::~RasterPlotSurface() = default;

const QImage &RasterPlotSurface::Image()
{
    EndPainting();
    return Canvas();
}

QPainter &RasterPlotSurface::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&Canvas());
        pen_.reset();
        painterHasFont_ = false;
    }
    return *painter_;
}

void RasterPlotSurface::EndPainting() { painter_.reset(); }

QPointF RasterPlotSurface::ToPixels(PlotPoint p) const
{
    return {p.x * logicalSize_.width() / ScaleWidth(), p.y * logicalSize_.height() / ScaleHeight()};
}

const RasterPlotSurface::SizedFont &RasterPlotSurface::CurrentFont() const
{
    if (current_ == nullptr || current_->points != FontSize()) {
        const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                        [this](const SizedFont &f) { return f.points == FontSize(); });
        if (found != fonts_.end()) {
            current_ = &*found;
        } else {
            SizedFont &sized = fonts_.emplace_back();
            sized.points = FontSize();
            sized.font = font_;
            sized.font.setPointSizeF(FontSize());
            sized.metrics.emplace(sized.font, &Canvas());
            current_ = &sized;
        }
        painterHasFont_ = false;
    }
    return *current_;
}

void RasterPlotSurface::Erase(ColorRef color)
{
    EndPainting();
    Canvas().fill(ToQColor(color));
}

void RasterPlotSurface::StrokeLine(PlotPoint from, PlotPoint to, ColorRef color)
{
    QPainter &painter = Painter();
    // A curve is 33 segments in one pen: the painter is told only when the pen changes.
    const PenKey key{color, DrawWidth(), Style()};
    if (key != pen_) {
        pen_ = key;
        // Wide curves are smoothed; the thin axes, ticks and dots stay crisp.
        painter.setRenderHint(QPainter::Antialiasing, DrawWidth() > 1);
        const bool dotted = Style() == DrawStyle::Dotted;
        painter.setPen(QPen(ToQColor(color), DrawWidth(), dotted ? Qt::DotLine : Qt::SolidLine,
                            dotted ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    }
    painter.drawLine(ToPixels(from), ToPixels(to));
}

void RasterPlotSurface::DrawText(PlotPoint topLeft, std::string_view text)
{
    QPainter &painter = Painter();
    const SizedFont &sized = CurrentFont();
    if (!painterHasFont_) {
        painter.setFont(sized.font);
        painterHasFont_ = true;
    }
    painter.setPen(ToQColor(ForeColor()));
    pen_.reset();  // the painter now holds the text's pen, not the last line's
    painter.drawStaticText(ToPixels(topLeft), Laid(text).layout);
}

float RasterPlotSurface::MeasureWidth(std::string_view text) const
{
    return static_cast<float>(Laid(text).width * ScaleWidth() / logicalSize_.width());
}

const RasterPlotSurface::LaidText &RasterPlotSurface::Laid(std::string_view text) const
{
    const SizedFont &sized = CurrentFont();
    // Day numbers come back on every chart; captions are new each day, so the store is
    // emptied now and then rather than left to grow over a long session.
    constexpr std::size_t kKeptTexts = 64;
    auto found = sized.texts.find(std::string(text));
    if (found == sized.texts.end()) {
        if (sized.texts.size() >= kKeptTexts)
            sized.texts.clear();
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        QStaticText layout(string);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), sized.font);
        const qreal width = sized.metrics->horizontalAdvance(string);
        found = sized.texts.emplace(text, LaidText{width, std::move(layout)}).first;
    }
    return found->second;
}

float RasterPlotSurface::MeasureHeight(std::string_view) const
{
    return static_cast<float>(CurrentFont().metrics->height() * ScaleHeight() / logicalSize_.height());
}

}  // namespace ondrix
