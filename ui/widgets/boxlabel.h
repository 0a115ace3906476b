// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace ondrix {

// A label with a single black line around it, whatever the colour of its text.
class BoxLabel : public QLabel {
    Q_OBJECT
public:
    BoxLabel(const QString &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace ondrix
