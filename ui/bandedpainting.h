// Painting tall things in bands of rows.
//
// Qt's raster engine hands every fill of 96 spans or more to the global thread pool. For the tall
// things on this window that costs more than the fill itself: the first frame handed work to
// worker threads fifty times, which took a sixth of the time from start to first frame. Painted in
// bands of fewer rows, a fill stays on the painting thread; the bands cover the whole plane
// between them, so each pixel is painted exactly as before, once.
#pragma once

#include <QPainter>
#include <QProxyStyle>
#include <QRect>
#include <algorithm>

namespace ondrix {

inline constexpr int kBandRows = 32;  // device rows; two spans a row stay below the threshold

// The rows of a band in the painter's own units, so that a band has kBandRows device rows at any
// pixel ratio.
inline int BandRows(const QPainter &painter)
{
    const qreal scale = painter.deviceTransform().m22();
    return scale > 1 ? std::max(1, static_cast<int>(kBandRows / scale)) : kBandRows;
}

// One band's clip: rows [top, top + rows) across the whole width; the first and the last band
// reach out to cover whatever is painted above and below area.
inline QRect BandClip(const QRect &area, int top, int rows)
{
    constexpr int kFar = 1 << 14;  // beyond anything a control paints
    const int first = top == area.top() ? -kFar : top;
    const int last = top + rows > area.bottom() ? kFar : top + rows - 1;
    return QRect(QPoint(-kFar, first), QPoint(kFar, last));
}

// Runs paint() once for each band of area, clipped to that band.
template <typename Paint>
void PaintInBands(QPainter &painter, const QRect &area, Paint &&paint)
{
    const int rows = BandRows(painter);
    if (area.height() <= rows) {
        paint();
        return;
    }
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.save();
        painter.setClipRect(BandClip(area, top, rows), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

// The base style, with the tab strip's pane and tall scroll bars painted in bands: the pane's
// translucent edges run the height of the window, and a scroll bar's groove is one tall fill.
class BandedStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit BandedStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};

}  // namespace ondrix
