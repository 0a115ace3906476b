// SPDX-License-Identifier: MIT
// The labels that the Settings page's date entry and colour editor both use.
#pragma once

#include <QLabel>

#include "ui/widgets/rulelabel.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/geometry.h"

namespace ondrix {

inline constexpr FontSpec kHeadingFont{"Verdana", 9.75, false, true};

// An underlined heading whose trailing blanks draw the rule to the page's edge. Placed at its
// table size: the caption fits, and its font is not loaded before the page shows.
inline QLabel *MakeHeading(const QString &text, const Twips &where, QWidget *parent)
{
    auto *label = Place(new RuleLabel(text, parent), where);
    label->setFont(MakeFont(kHeadingFont));
    return label;
}

// A label as wide and high as its text, from its table place.
inline QLabel *MakeAutoLabel(const QString &text, const Twips &where, QWidget *parent)
{
    auto *label = Place(new QLabel(text, parent), where);
    label->resize(label->sizeHint());
    return label;
}

}  // namespace ondrix
