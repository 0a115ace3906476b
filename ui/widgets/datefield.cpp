// SPDX-License-Identifier: MIT
#include "ui/widgets/datefield.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "ui/widgets/widgetcolors.h"

namespace ondrix {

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

}  // namespace ondrix
