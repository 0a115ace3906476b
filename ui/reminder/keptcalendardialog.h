// SPDX-License-Identifier: MIT
// Said once the calendar is kept: where the file is, a button that copies its path, and the one
// step each calendar program needs to show it.
#pragma once

#include <QDialog>
#include <QString>

namespace ondrix {

class KeptCalendarDialog : public QDialog {
    Q_OBJECT
public:
    KeptCalendarDialog(const QString &file, QWidget *parent = nullptr);
};

}  // namespace ondrix
