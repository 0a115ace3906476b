// SPDX-License-Identifier: MIT
// How many months of crucial days to export: 1 to 60, an answer outside them refused with its
// reason where a screen reader looks.
#pragma once

#include <QDialog>

class QLabel;

namespace ondrix {

class CountSpinBox;

class MonthsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFewest = 1, kMost = 60;

    // question names the first day; initial is the answer proposed.
    MonthsDialog(const QString &title, const QString &question, int initial, QWidget *parent);

    int Months() const;

private:
    void Check();

    CountSpinBox *count_;
    QLabel *problem_;
};

}  // namespace ondrix
