#include "ui/bandedpainting.h"

#include <QStyleOption>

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

}  // namespace ondrix
