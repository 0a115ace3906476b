// SPDX-License-Identifier: MIT
// Message boxes whose text is shown as it stands. Given a text of its own, QMessageBox guesses
// whether it is markup, and a name or a path such as "<img src=/dev/zero>" would be read as
// markup: a picture loaded from any local file, or a device read until memory runs out.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ondrix {

// As QMessageBox::question: Yes or No, the answer given.
QMessageBox::StandardButton AskPlain(QWidget *parent, const QString &title, const QString &text);

// As QMessageBox::warning: one OK.
void WarnPlain(QWidget *parent, const QString &title, const QString &text);

}  // namespace ondrix
