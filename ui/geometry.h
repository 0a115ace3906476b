// Control places and sizes are kept in twips, as the layout tables give them.
#pragma once

#include <QRect>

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

}  // namespace ondrix
