/*
 * Edits the chart's colour slots held in AppState's Colors. Six checkable selectors pick one slot,
 * and three sliders, each beside a label, set its red, green and blue. Choosing a slot copies its
 * colour into the labels and sliders. Moving a slider writes its value into its label, builds one
 * colour from all three labels, paints the preview box with it and stores it in the selected slot.
 * The labels are the state the two paths share, so a slider's handler reads the other two channels
 * from them. ShowFirstColorSlot is the start-up call: it loads slot 1 and paints the preview.
 */
#include "ui/coloreditor.h"

#include <QPushButton>

#include "ui/controls.h"
#include "ui/geometry.h"
#include "ui/settingslabels.h"

namespace ondrix {

namespace {

// Places and sizes in twips, relative to the Settings page's Picture3 (the channel rows to
// picColor).
namespace layout {
constexpr Twips Label1Colors{0, 2340, 6270, 240};
// Selector n sits kSelectorStep below the one before it, so slot 3's top is 2655 + 2 * 270 = 3195
// twips.
constexpr int kSelectorTop = 2655, kSelectorStep = 270;
constexpr int kSelectorWidth = 1950, kSelectorHeight = 240;
constexpr Twips picColor{1980, 2655, 4020, 1590};
// Channel rows are placed inside picColor, not on the page. Row i's top is 315 + (i - 1) * 315, so
// blue's is 945. The lblColor and hsbColor rectangles below supply only left, width and height,
// and each row replaces their top.
constexpr int kChannelTop = 315, kChannelStep = 315;
constexpr Twips lblColor{585, 0, 645, 300};
constexpr Twips hsbColor{1260, 0, 2130, 285};
}  // namespace layout

// Index 0 stays empty so that slots are numbered 1 to 6, matching optColor and state Colors.
const std::array<QString, 7> kSlotNames{QString(),
                                        QStringLiteral("Background"),
                                        QStringLiteral("Axes"),
                                        QStringLiteral("Ruler"),
                                        QStringLiteral("Emotional Cycle"),
                                        QStringLiteral("Physical Cycle"),
                                        QStringLiteral("Intellectual Cycle")};
const std::array<QString, 4> kChannelNames{QString(), QStringLiteral("Red"), QStringLiteral("Green"),
                                           QStringLiteral("Blue")};
// The background of each channel's label, indexed 1 to 3 like the sliders.
const std::array<QColor, 4> kChannelColors{QColor(), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};

constexpr FontSpec kChannelFont{"MS Sans Serif", 9.75, true};

const QString kColorsHeading = QStringLiteral("Graph Colors") + QString(67, QLatin1Char(' '));

}  // namespace

ColorEditor::ColorEditor(AppState &state, QWidget *picture) : QObject(picture), state_(state)
{
    MakeHeading(kColorsHeading, layout::Label1Colors, picture);
    // One slot is always selected, as in a group of option buttons; the selectors are kept so by
    // SelectorToggled, not by a QButtonGroup, which lets Tab stop only at the selected one.
    for (int slot = 1; slot <= 6; ++slot) {
        auto *selector = Place(new QPushButton(kSlotNames[static_cast<std::size_t>(slot)], picture),
                               Twips{0, layout::kSelectorTop + (slot - 1) * layout::kSelectorStep,
                                     layout::kSelectorWidth, layout::kSelectorHeight});
        selector->setCheckable(true);
        selector->setAccessibleName(kSlotNames[static_cast<std::size_t>(slot)] + QStringLiteral(" colour"));
        optColor[static_cast<std::size_t>(slot)] = selector;
    }
    // This runs before the toggled connections exist, so slot 1 is selected without loading its
    // colour; ShowFirstColorSlot loads it later.
    optColor[1]->setChecked(true);

    picColor = Place(new ColorBox(picture), layout::picColor);
    // The starting slider positions, indexed by channel with 0 unused. They are set before Change
    // is connected, so no handler runs for them.
    const std::array<int, 4> startValues{0, 0, 56, 0};
    for (int i = 1; i <= 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int top = layout::kChannelTop + (i - 1) * layout::kChannelStep;
        lblColor[at] = Place(new BoxLabel(QString(), picColor),
                             Twips{layout::lblColor.left, top, layout::lblColor.width, layout::lblColor.height});
        lblColor[at]->setFont(MakeFont(kChannelFont));
        SetBackColor(lblColor[at], kChannelColors[at]);
        if (i == 3)
            SetTextColor(lblColor[at], QColor(Qt::white));
        hsbColor[at] = Place(new ColorSlider(startValues[at], picColor),
                             Twips{layout::hsbColor.left, top, layout::hsbColor.width, layout::hsbColor.height});
        hsbColor[at]->setAccessibleName(kChannelNames[at]);
        // Change comes from clicks, keys and code, and Scroll from dragging the thumb. Both reach
        // the same handler, so the preview and the slot follow the thumb while it moves.
        connect(hsbColor[at], &ColorSlider::Change, this, [this, i] { hsbColor_Change(i); });
        connect(hsbColor[at], &ColorSlider::Scroll, this, [this, i] { hsbColor_Scroll(i); });
    }
    // Whatever selects a slot (a click, Space, an assistive tool's toggle) loads it, once.
    for (int slot = 1; slot <= 6; ++slot)
        connect(optColor[static_cast<std::size_t>(slot)], &QPushButton::toggled, this,
                [this, slot](bool checked) { SelectorToggled(slot, checked); });
}

// Checking one selector unchecks the other five. Each of those fires toggled(false) and changes
// nothing, because this slot is already checked. Unchecking the only checked selector, by clicking
// it again, leaves SelectedSlot at 0, so it is checked again; that nested toggled(true) reloads
// the slot's colour.
void ColorEditor::SelectorToggled(int slot, bool checked)
{
    if (checked) {
        for (int other = 1; other <= 6; ++other)
            if (other != slot)
                optColor[static_cast<std::size_t>(other)]->setChecked(false);
        optColor_Click(slot);
    } else if (SelectedSlot() == 0) {
        optColor[static_cast<std::size_t>(slot)]->setChecked(true);  // clicked again: stays selected
    }
}

// Returns 0 only in the short time inside SelectorToggled when the checked selector has just been
// unchecked.
int ColorEditor::SelectedSlot() const
{
    for (int slot = 1; slot <= 6; ++slot)
        if (optColor[static_cast<std::size_t>(slot)]->isChecked())
            return slot;
    return 0;
}

// setValue raises Change only for a slider whose value really differs. Each Change builds the
// colour from all three labels, so the slot gets back the same colour. For example, a slot of (10,
// 20, 30) with sliders at (0, 0, 56) moves all three sliders, and each handler composes (10, 20,
// 30).
void ColorEditor::ShowSlotChannels(ColorRef color)
{
    const Channels c = SplitColor(color);
    lblColor[1]->setText(QString::number(c.red));
    lblColor[2]->setText(QString::number(c.green));
    lblColor[3]->setText(QString::number(c.blue));
    // Each slider that moves composes the colour from all three labels, which already hold it.
    for (int i = 1; i <= 3; ++i)
        hsbColor[static_cast<std::size_t>(i)]->setValue(lblColor[static_cast<std::size_t>(i)]->text().toInt());
}

// Index is the slot, 1 to 6, and the colour is shown without being changed.
void ColorEditor::optColor_Click(int Index) { ShowSlotChannels(state_.Colors[static_cast<std::size_t>(Index)]); }

// Index is the channel, 1 to 3. With labels at 10, 20 and 30, moving green to 200 shows 200 and
// stores ComposeColor(10, 200, 30) in the slot whose selector is checked.
void ColorEditor::hsbColor_Change(int Index)
{
    const auto at = static_cast<std::size_t>(Index);
    lblColor[at]->setText(QString::number(hsbColor[at]->value()));
    const ColorRef color =
        ComposeColor(lblColor[1]->text().toInt(), lblColor[2]->text().toInt(), lblColor[3]->text().toInt());
    picColor->SetColor(ToQColor(color));
    state_.Colors[static_cast<std::size_t>(SelectedSlot())] = color;
}

void ColorEditor::hsbColor_Scroll(int Index) { hsbColor_Change(Index); }

// If slot 1 is still checked from the constructor, setChecked below fires nothing. If another slot
// was selected, it fires toggled, which loads slot 1 again.
void ColorEditor::ShowFirstColorSlot()
{
    ShowSlotChannels(state_.Colors[1]);
    picColor->SetColor(ToQColor(state_.Colors[1]));  // also when no slider had to move
    optColor[1]->setChecked(true);
}

}  // namespace ondrix
