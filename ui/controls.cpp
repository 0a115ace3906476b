#include "ui/controls.h"

#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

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

void TellDescription(QWidget *control, const QString &description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

DateField::DateField(QWidget *parent) : QLineEdit(QStringLiteral(" "), parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    SetBackColor(this, QColor(0xE0, 0xE0, 0xE0));
    setTextMargins(0, 0, 0, 0);
    connect(this, &QLineEdit::textChanged, this, &DateField::Change);
}

void DateField::WriteText(const QString &text)
{
    if (text == this->text())
        emit Change();  // the one case in which setting the text changes nothing
    else
        setText(text);
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    emit GotFocus();
}

void DateField::focusInEvent(QFocusEvent *event)
{
    // Only code can still give it the focus; it is passed on as after a click.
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
    : SteppedScrollBar(Qt::Vertical, {-top, -bottom, 1, 1, -initial}, parent), lowest_(bottom), highest_(top)
{
}

void SpinButton::SetAccepted(int lowest, int highest)
{
    lowest_ = lowest;
    highest_ = highest;
}

QString SpinButton::ValueText() const
{
    const qsizetype named = Value() - firstNamed_;
    return named >= 0 && named < valueNames_.size() ? valueNames_[named] : QString::number(Value());
}

void SpinButton::AskValue(int v)
{
    if (v >= -maximum() && v <= -minimum())
        SetValue(v);
    else
        emit ValueRefused(v);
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
    // Home and End: the lowest and the highest value the field accepts, as in any spin box.
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        SetValue(event->key() == Qt::Key_Home ? lowest_ : highest_);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ColorSlider::keyPressEvent(QKeyEvent *event)
{
    if (!StepByArrowKey(this, event, false))
        QScrollBar::keyPressEvent(event);
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        emit Step(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        emit Step(1);
        break;
    default:
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
}

ColorButton::ColorButton(const QString &text, QColor face, QWidget *parent)
    : QPushButton(text, parent), face_(face)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool sunk = isDown() || isChecked();
    const QBrush face(face_);
    qDrawWinButton(&painter, rect(), palette(), sunk, &face);
    // The caption moves with the face, one pixel down and right while it is pressed.
    const QRect caption = rect().adjusted(3, 3, -3, -3).translated(sunk ? QPoint(1, 1) : QPoint());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // In the window's direction, whatever the language's: the step arrows ("<---") read as they
    // point and step, where a right-to-left language would mirror them.
    painter.setLayoutDirection(layoutDirection());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextWordWrap, text());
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
