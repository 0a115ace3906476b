// SPDX-License-Identifier: MIT
#pragma once

#include <QSpinBox>

namespace ondrix {

// A number box that takes more than it accepts, so that an answer outside the accepted range is
// refused with a word rather than swallowed; assistive tools are told the accepted range.
class CountSpinBox : public QSpinBox {
    Q_OBJECT
public:
    CountSpinBox(int lowest, int highest, QWidget *parent);

    int LowestAccepted() const { return lowest_; }
    int HighestAccepted() const { return highest_; }

private:
    int lowest_, highest_;
};

}  // namespace ondrix
