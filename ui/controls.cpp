#include "ui/controls.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ondrix {

QColor ToQColor(ColorRef color)
{
    const Channels c = SplitColor(color & 0xFFFFFF);
    return QColor(c.red, c.green, c.blue);
}

void SetBackColor(QWidget *widget, QColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetBackColor(QWidget *widget, ColorRef color) { SetBackColor(widget, ToQColor(color)); }

void SetTextColor(QWidget *widget, QColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

DateField::DateField(QWidget *parent) : QLineEdit(QStringLiteral(" "), parent)
{
    setReadOnly(true);
    SetBackColor(this, QColor(0xE0, 0xE0, 0xE0));
    setTextMargins(0, 0, 0, 0);
}

void DateField::WriteText(const QString &text)
{
    setText(text);
    emit Change();
}

void DateField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

SpinButton::SpinButton(int bottom, int top, int initial, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    // Held negated, so the toolkit's upper arrow (which lowers a scroll bar) raises the value.
    setRange(-top, -bottom);
    setSingleStep(1);
    setPageStep(1);
    setValue(-initial);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown())
            emit Scroll();
        else
            emit Change();
    });
}

ColorSlider::ColorSlider(int initial, QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, 255);
    setSingleStep(1);
    setPageStep(10);
    setValue(initial);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown())
            emit Scroll();
        else
            emit Change();
    });
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, text());
}

QSize RuleLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()), metrics.height());
}

void RuleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont plain = font();
    plain.setUnderline(false);
    painter.setFont(plain);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(0, metrics.ascent()), text());
    if (font().underline()) {
        const int y = metrics.ascent() + metrics.underlinePos();
        painter.fillRect(QRect(0, y, metrics.horizontalAdvance(text()), qMax(1, metrics.lineWidth())),
                         palette().color(QPalette::WindowText));
    }
}

QLabel *MakeBoxLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace ondrix
