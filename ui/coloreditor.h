// The Settings page's colour editor: six slot selectors, a preview and three channel sliders.
#pragma once

#include <QObject>
#include <array>

#include "core/appstate.h"

class QLabel;
class QPushButton;
class QWidget;

namespace ondrix {

class ColorBox;
class ColorSlider;

class ColorEditor : public QObject {
    Q_OBJECT
public:
    // The controls are placed on picture, the page's borderless container.
    ColorEditor(AppState &state, QWidget *picture);

    // Start-up: the editor shows slot 1.
    void ShowFirstColorSlot();

    void optColor_Click(int Index);
    void hsbColor_Change(int Index);
    void hsbColor_Scroll(int Index);

    std::array<QPushButton *, 7> optColor{};  // 1..6 used
    ColorBox *picColor;
    std::array<QLabel *, 4> lblColor{};
    std::array<ColorSlider *, 4> hsbColor{};

private:
    void ShowSlotChannels(ColorRef color);
    void SelectorToggled(int slot, bool checked);
    int SelectedSlot() const;  // 1..6

    AppState &state_;
};

}  // namespace ondrix
