// Small controls with the event behaviour the handlers rely on.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/colors.h"
#include "ui/chart/qcolor.h"

namespace ondrix {

// Fills the widget's background with the colour (check boxes, labels, panels).
void SetBackColor(QWidget *widget, ColorRef color);
void SetBackColor(QWidget *widget, QColor color);
void SetTextColor(QWidget *widget, QColor color);

// The mark of the keyboard focus on controls that the style leaves unmarked: a line in the
// palette's highlight colour around area, as the style marks its own buttons.
void DrawFocusMark(QPainter &painter, const QWidget *widget, const QRect &area);

// A read-only date field. Writing its text from code runs its change handling at once,
// nested, also when the text stays the same; so does any other change of its text (an
// assistive tool can write a read-only field), so that every text is validated.
// Only a click gives it the focus: Tab passes it by, for its spin button is the way to change it.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget *parent);
    void WriteText(const QString &text);

signals:
    void Change();
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A scroll bar that raises Change for clicks, keys and values set from code, and Scroll while
// its thumb is dragged; both only when the value really changes.
class SteppedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    struct Steps {
        int minimum, maximum, single, page, initial;
    };
    SteppedScrollBar(Qt::Orientation orientation, const Steps &steps, QWidget *parent);

signals:
    void Change();
    void Scroll();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A small vertical spin button whose top is its highest value: the upper arrow adds one.
class SpinButton : public SteppedScrollBar {
    Q_OBJECT
public:
    SpinButton(int bottom, int top, int initial, QWidget *parent);
    int Value() const { return -value(); }
    void SetValue(int v) { setValue(-v); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A horizontal colour channel slider, 0..255, with arrows.
class ColorSlider : public SteppedScrollBar {
    Q_OBJECT
public:
    ColorSlider(int initial, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A push button whose face is its own colour, flat, with the classic raised edge that sinks while
// it is pressed; the caption wraps onto several lines when the button is narrow.
class ColorButton : public QPushButton {
    Q_OBJECT
public:
    ColorButton(const QString &text, QColor face, QWidget *parent);
    QColor Face() const { return face_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
};

// A text box that marks the keyboard focus, which it would otherwise show only by its caret.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A label drawn with its trailing blanks, so an underlined caption draws a rule.
class RuleLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A bordered box showing one colour; unlike a palette, the colour does not reach its children.
class ColorBox : public QFrame {
    Q_OBJECT
public:
    explicit ColorBox(QWidget *parent);
    void SetColor(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_ = Qt::white;
};

// A label with a single black line around it, whatever the colour of its text.
class BoxLabel : public QLabel {
    Q_OBJECT
public:
    BoxLabel(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace ondrix
