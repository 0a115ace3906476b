// SPDX-License-Identifier: MIT
#pragma once

#include "ui/widgets/steppedscrollbar.h"

namespace ondrix {

// A horizontal colour channel slider, 0..255, with arrows.
class ColorSlider : public SteppedScrollBar {
    Q_OBJECT
public:
    ColorSlider(int initial, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace ondrix
