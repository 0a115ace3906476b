// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace ondrix {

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

}  // namespace ondrix
