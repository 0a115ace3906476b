// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include "ui/widgets/steppedscrollbar.h"

namespace ondrix {

// A small vertical spin button whose top is its highest value: the upper arrow adds one.
class SpinButton : public SteppedScrollBar {
    Q_OBJECT
public:
    SpinButton(int bottom, int top, int initial, QWidget *parent);
    int ShownValue() const { return -value(); }
    void SetShownValue(int v) { setValue(-v); }

    // What assistive tools are told: the values its field accepts (the year button reaches 0,
    // which is always refused), and a name for each value where numbers say less (months).
    void SetAccepted(int lowest, int highest);
    int LowestAccepted() const { return lowest_; }
    int HighestAccepted() const { return highest_; }
    void SetValueNames(const QStringList &names, int first) { valueNames_ = names, firstNamed_ = first; }
    QString ValueText() const;
    bool HasValueNames() const { return !valueNames_.isEmpty(); }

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

}  // namespace ondrix
