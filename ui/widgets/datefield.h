// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace ondrix {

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

}  // namespace ondrix
