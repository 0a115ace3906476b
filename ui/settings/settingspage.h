// SPDX-License-Identifier: MIT
// The Settings page: the date entry above the colour editor, on one borderless box.
#pragma once

#include <QFrame>

#include "core/appstate.h"

namespace ondrix {

class AppStateModel;

class ColorEditor;
class DateEntry;

class SettingsPage : public QFrame {
    Q_OBJECT
public:
    SettingsPage(AppStateModel &model, QWidget *parent);

    // The controls that Tab visits, in reading order.
    QWidgetList FocusOrder() const;

    DateEntry &Dates() const { return *dateEntry; }
    ColorEditor &Colors() const { return *colorEditor; }

private:
    QWidget *Picture3;
    DateEntry *dateEntry;
    ColorEditor *colorEditor;
};

}  // namespace ondrix
