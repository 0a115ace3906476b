// SPDX-License-Identifier: MIT
#include "ui/widgets/rulelabel.h"

#include <QPainter>

namespace ondrix {

QSize RuleLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // horizontalAdvance counts trailing blanks, so the hint is as wide as the drawn rule.
    return QSize(metrics.horizontalAdvance(text()), metrics.height());
}

void RuleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont plain = font();
    // The text is drawn without underline; the rule is filled by hand below, so it spans the
    // blanks too.
    plain.setUnderline(false);
    painter.setFont(plain);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(0, metrics.ascent()), text());
    if (font().underline()) {
        const int y = metrics.ascent() + metrics.underlinePos();
        // At least one pixel thick, even where the font reports a zero line width.
        painter.fillRect(QRect(0, y, metrics.horizontalAdvance(text()), qMax(1, metrics.lineWidth())),
                         palette().color(QPalette::WindowText));
    }
}

}  // namespace ondrix
