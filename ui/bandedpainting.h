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

namespace ondrix {

inline constexpr int kBandRows = 32;  // two spans a row stay below the engine's threshold

// One band's clip: rows [top, top + kBandRows) across the whole width; the first and the last
// band reach out to cover whatever is painted above and below area.
inline QRect BandClip(const QRect &area, int top)
{
    constexpr int kFar = 1 << 14;  // beyond anything a control paints
    const int first = top == area.top() ? -kFar : top;
    const int last = top + kBandRows > area.bottom() ? kFar : top + kBandRows - 1;
    return QRect(QPoint(-kFar, first), QPoint(kFar, last));
}

// Runs paint() once for each band of area, clipped to that band.
template <typename Paint>
void PaintInBands(QPainter &painter, const QRect &area, Paint &&paint)
{
    if (area.height() <= kBandRows) {
        paint();
        return;
    }
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        painter.save();
        painter.setClipRect(BandClip(area, top), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

// The base style, with the tab strip's pane painted in bands: its translucent edges run the
// height of the window. (Scroll bars cannot be banded: their painting leaves the band's clip.)
class BandedStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit BandedStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

}  // namespace ondrix
