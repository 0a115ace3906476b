// SPDX-License-Identifier: MIT
#include "ui/widgets/plainmessage.h"

namespace ondrix {

namespace {

QMessageBox::StandardButton ShowPlain(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                      QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Plain text stops QMessageBox from guessing at markup, so a file name or path is shown as
    // typed rather than rendered.
    box.setTextFormat(Qt::PlainText);
    // For a box built with standard buttons, exec returns the clicked standard button's value as
    // an int.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QMessageBox::StandardButton AskPlain(QWidget *parent, const QString &title, const QString &text)
{
    return ShowPlain(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
}

void WarnPlain(QWidget *parent, const QString &title, const QString &text)
{
    ShowPlain(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

}  // namespace ondrix
