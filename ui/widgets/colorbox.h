// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFrame>

namespace ondrix {

// A bordered box showing one colour; unlike a palette, the colour does not reach its children.
class ColorBox : public QFrame {
    Q_OBJECT
public:
    explicit ColorBox(QWidget *parent);
    void SetColor(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color_ = Qt::white;
};

}  // namespace ondrix
