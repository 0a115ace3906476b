// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace ondrix {

// A borderless panel that holds controls belonging together, which assistive tools read as one
// group under its name.
class ControlGroup : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

}  // namespace ondrix
