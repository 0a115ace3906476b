// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace ondrix {

// A label drawn with its trailing blanks, so an underlined caption draws a rule.
class RuleLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace ondrix
