#include "ui/controls.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ondrix {

void SetBackColor(QWidget *widget, QColor color)
{
    // Only the role this kind of control fills with, so that children keep their own look.
    QPalette palette = widget->palette();
    const bool textArea = qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractScrollArea *>(widget);
    palette.setColor(textArea ? QPalette::Base : widget->backgroundRole(), color);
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

SteppedScrollBar::SteppedScrollBar(Qt::Orientation orientation, const Steps &steps, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setRange(steps.minimum, steps.maximum);
    setSingleStep(steps.single);
    setPageStep(steps.page);
    setValue(steps.initial);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown())
            emit Scroll();
        else
            emit Change();
    });
}

// Held negated, so the toolkit's upper arrow (which lowers a scroll bar) raises the value.
SpinButton::SpinButton(int bottom, int top, int initial, QWidget *parent)
    : SteppedScrollBar(Qt::Vertical, {-top, -bottom, 1, 1, -initial}, parent)
{
}

ColorSlider::ColorSlider(int initial, QWidget *parent)
    : SteppedScrollBar(Qt::Horizontal, {0, 255, 1, 10, initial}, parent)
{
}

namespace {

// The toolkit's scroll bars leave the arrow keys alone; these controls are moved with them.
bool StepByArrowKey(QScrollBar *bar, QKeyEvent *event, bool upRaises)
{
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Up:
        action = upRaises ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Down:
        action = upRaises ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
        break;
    default:
        return false;
    }
    bar->triggerAction(action);
    event->accept();
    return true;
}

}  // namespace

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    // Held negated: stepping the scroll bar down raises the shown value.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepByArrowKey(this, event, true);
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ColorSlider::keyPressEvent(QKeyEvent *event)
{
    if (!StepByArrowKey(this, event, false))
        QScrollBar::keyPressEvent(event);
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

ColorBox::ColorBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void ColorBox::SetColor(QColor color)
{
    color_ = color;
    update();
}

void ColorBox::paintEvent(QPaintEvent *event)
{
    QPainter(this).fillRect(rect(), color_);
    QFrame::paintEvent(event);
}

BoxLabel::BoxLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void BoxLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ondrix
