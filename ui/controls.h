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

// What assistive tools read after a control's name. The toolkit tells them of every change, so an
// unchanged text is not set again.
void TellDescription(QWidget *control, const QString &description);

// A read-only date field. Writing its text from code runs its change handling at once,
// nested, also when the text stays the same; so does any other change of its text, so that
// every text is validated.
// It never holds the focus: a click asks for it (GotFocus) and the handler passes it on at once.
// Taken even for a moment, the focus would be told to assistive tools after the control that
// really holds it, and a screen reader would name the field while the keys worked the slider.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget *parent);
    void WriteText(const QString &text);

signals:
    void Change();
    void GotFocus();

protected:
    void mousePressEvent(QMouseEvent *event) override;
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

    // What assistive tools are told: the values its field accepts (the year button reaches 0,
    // which is always refused), and a name for each value where numbers say less (months).
    void SetAccepted(int lowest, int highest);
    int LowestAccepted() const { return lowest_; }
    int HighestAccepted() const { return highest_; }
    void SetValueNames(const QStringList &names, int first) { valueNames_ = names, firstNamed_ = first; }
    QString ValueText() const;

    // A value asked for from outside (an assistive tool) that the button cannot take: its field
    // is given it to refuse with a reason, as it would refuse the button's own out-of-range value.
    void AskValue(int v);

signals:
    void ValueRefused(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int lowest_, highest_;
    QStringList valueNames_;
    int firstNamed_ = 0;
};

// A horizontal colour channel slider, 0..255, with arrows.
class ColorSlider : public SteppedScrollBar {
    Q_OBJECT
public:
    ColorSlider(int initial, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// An option button drawn as a toggle button. Tab stops at each, Space presses it, and the arrow
// keys ask for the previous or next option of its group (Step), as in any group of options.
class OptionButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void Step(int by);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// A borderless panel that holds controls belonging together, which assistive tools read as one
// group under its name.
class ControlGroup : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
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
