// SPDX-License-Identifier: MIT
// Control places and sizes are kept in twips, as the layout tables give them.
#pragma once

#include <QRect>
#include <QString>

namespace ondrix {

inline constexpr int kTwipsPerPixel = 15;

struct Twips {
    int left, top, width, height;

    constexpr QRect toPixels() const
    {
        return QRect(Px(left), Px(top), Px(width), Px(height));
    }
    static constexpr int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
};

// Puts a control at its place from a layout table.
template <typename W>
W *Place(W *widget, const Twips &where)
{
    widget->setGeometry(where.toPixels());
    return widget;
}

// Gives a control its name, so that tests and assistive tools' inspectors find it:
// "cmdReset", or an array's element as "txtDate_3".
template <typename W>
W *Named(W *widget, const char *name, int index = -1)
{
    widget->setObjectName(index < 0 ? QString::fromLatin1(name) : QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index));
    return widget;
}

}  // namespace ondrix
