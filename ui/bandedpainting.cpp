#include "ui/bandedpainting.h"

#include <QImage>
#include <QStyleOption>
#include <cmath>

namespace ondrix {

BandedStyle::BandedStyle(QStyle *base) : QProxyStyle(base) {}

void BandedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameTabWidget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    PaintInBands(*painter, option->rect,
                 [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const
{
    const QRect &area = option->rect;
    // Bands must land on whole device pixels and be laid down as they are; otherwise paint as is.
    // The device transform tells the true pixel ratio, also when a widget is rendered elsewhere.
    const QTransform device = painter->deviceTransform();
    const qreal ratio = device.m11();
    const int rows = BandRows(*painter);
    const bool bandable = control == CC_ScrollBar && area.height() > rows
        && device.type() <= QTransform::TxScale && device.m22() == ratio && ratio >= 1
        && ratio == std::round(ratio) && device.dx() == std::round(device.dx())
        && device.dy() == std::round(device.dy())
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver
        && painter->opacity() == 1.0;
    if (!bandable) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The base style sets its own clip inside a scroll bar, which would undo a band's clip; so
    // each band is painted on a picture of just its rows, which nothing can paint beyond, and
    // then laid down in its place.
    QImage picture(QSize(area.width(), rows) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const int height = std::min(rows, area.bottom() + 1 - top);
        picture.fill(Qt::transparent);
        {
            QPainter band(&picture);
            band.setRenderHints(painter->renderHints());
            band.setFont(painter->font());
            band.setPen(painter->pen());
            band.setBrush(painter->brush());
            band.setLayoutDirection(painter->layoutDirection());
            band.translate(-area.left(), -top);
            QProxyStyle::drawComplexControl(control, option, &band, widget);
        }
        painter->drawImage(QRect(area.left(), top, area.width(), height), picture,
                           QRect(QPoint(0, 0), QSize(area.width(), height) * ratio));
    }
}

}  // namespace ondrix
