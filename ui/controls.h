// Small controls with the event behaviour the handlers rely on.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/colors.h"
#include "ui/chart/qcolor.h"

namespace ondrix {

// Fills the widget's background with the colour (check boxes, labels, panels).
void SetBackColor(QWidget *widget, ColorRef color);
void SetBackColor(QWidget *widget, QColor color);
void SetTextColor(QWidget *widget, QColor color);

// A read-only date field. Writing its text from code runs its change handling at once,
// nested, also when the text stays the same.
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

// A push button whose caption wraps onto several lines when the button is narrow.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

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
