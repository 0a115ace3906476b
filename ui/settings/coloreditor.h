// SPDX-License-Identifier: MIT
// The Settings page's colour editor: six slot selectors, a preview and three channel sliders.
#pragma once

#include <QObject>
#include <QWidgetList>
#include <optional>

#include "core/appstate.h"
#include "core/indexedarray.h"

class QLabel;
class QPushButton;
class QWidget;

namespace ondrix {

class AppStateModel;

class ColorBox;
class ColorSlider;
class OptionButton;

class ColorEditor : public QObject {
    Q_OBJECT
public:
    // The controls are placed on picture, the page's borderless container.
    ColorEditor(AppStateModel &model, QWidget *picture);

    // Start-up: the editor shows slot 1.
    void ShowFirstColorSlot();
    // Sets all six colours as the user would: each slot that differs is selected and its sliders
    // moved, each move through its change handling; the slot selected before is selected again.
    void ApplyColors(const ColorSlots &colors);

    // The controls that Tab visits, in reading order.
    QWidgetList FocusOrder() const;
    // Where a date field hands the focus on.
    QWidget *RedSlider() const;

private:
    void optColor_Click(int Index);
    void hsbColor_Change(int Index);
    void hsbColor_Scroll(int Index);

    void ShowSlotChannels(ColorRef color);
    // The arrow keys on a selector choose the next one round, as a click on it would.
    void SelectorStepped(int slot, int by);
    // "Emotional Cycle red": a screen reader names the colour a slider changes.
    void NameSliders(int slot);
    void SelectorToggled(int slot, bool checked);
    // Nothing only for the moment a selector is being unchecked.
    std::optional<int> SelectedSlot() const;

    OneBased<OptionButton *, 6> optColor{};
    ColorBox *picColor;
    OneBased<QLabel *, 3> lblColor{};
    OneBased<ColorSlider *, 3> hsbColor{};

    AppStateModel &model_;
};

}  // namespace ondrix
