// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPushButton>

namespace ondrix {

// A push button whose face is its own colour, flat, with the classic raised edge that sinks while
// it is pressed; the caption wraps onto several lines when the button is narrow.
class ColorButton : public QPushButton {
    Q_OBJECT
public:
    ColorButton(const QString &text, QColor face, QWidget *parent);
    QColor Face() const { return face_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
};

}  // namespace ondrix
