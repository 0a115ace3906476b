// SPDX-License-Identifier: MIT
#include "ui/settings/coloreditor.h"

#include <QPushButton>

#include "ui/widgets/boxlabel.h"
#include "ui/widgets/colorbox.h"
#include "ui/widgets/colorslider.h"
#include "ui/widgets/controlgroup.h"
#include "ui/widgets/optionbutton.h"
#include "ui/widgets/widgetcolors.h"
#include "ui/widgets/geometry.h"
#include "ui/settings/settingslabels.h"
#include "ui/state/appstatemodel.h"

namespace ondrix {

namespace {

// Places and sizes in twips, relative to the Settings page's Picture3 (the channel rows to
// picColor).
namespace layout {
constexpr Twips Label1Colors{0, 2340, 6270, 240};
// Five steps of 270 twips for slots 2 to 6 plus one selector's 240: 1590 twips, the same height as
// picColor.
constexpr Twips colorSlots{0, 2655, 1950, 5 * 270 + 240};  // holds the selectors
constexpr int kSelectorStep = 270;
constexpr int kSelectorWidth = 1950, kSelectorHeight = 240;
constexpr Twips picColor{1980, 2655, 4020, 1590};
// The channel rows start 315 twips down in picColor and are 315 apart: red at 315, green at 630,
// blue at 945.
constexpr int kChannelTop = 315, kChannelStep = 315;
constexpr Twips lblColor{585, 0, 645, 300};
constexpr Twips hsbColor{1260, 0, 2130, 285};
}  // namespace layout

// The captions the selectors show, left untranslated; entry i names slot i of the model's Colors.
const OneBased<QString, 6> kSlotNames{{QStringLiteral("Background"), QStringLiteral("Axes"), QStringLiteral("Ruler"),
                                       QStringLiteral("Emotional Cycle"), QStringLiteral("Physical Cycle"),
                                       QStringLiteral("Intellectual Cycle")}};
// The same words for assistive tools, in the user's language.
const OneBased<const char *, 6> kSlotSpoken{{QT_TRANSLATE_NOOP("ondrix::ColorEditor", "Background"),
                                             QT_TRANSLATE_NOOP("ondrix::ColorEditor", "Axes"),
                                             QT_TRANSLATE_NOOP("ondrix::ColorEditor", "Ruler"),
                                             QT_TRANSLATE_NOOP("ondrix::ColorEditor", "Emotional Cycle"),
                                             QT_TRANSLATE_NOOP("ondrix::ColorEditor", "Physical Cycle"),
                                             QT_TRANSLATE_NOOP("ondrix::ColorEditor", "Intellectual Cycle")}};
// %1 takes the spoken slot name, giving for instance "Emotional Cycle red".
const OneBased<const char *, 3> kChannelSpoken{{QT_TRANSLATE_NOOP("ondrix::ColorEditor", "%1 red"),
                                                QT_TRANSLATE_NOOP("ondrix::ColorEditor", "%1 green"),
                                                QT_TRANSLATE_NOOP("ondrix::ColorEditor", "%1 blue")}};
// The label backgrounds for red, green and blue, matching sliders 1 to 3.
const OneBased<QColor, 3> kChannelColors{{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}};

constexpr FontSpec kChannelFont{"MS Sans Serif", 9.75, true};

const QString kColorsHeading = QStringLiteral("Graph Colors") + QString(67, QLatin1Char(' '));

}  // namespace

ColorEditor::ColorEditor(AppStateModel &model, QWidget *picture) : QObject(picture), model_(model)
{
    // The visible heading carries trailing blanks; the accessible name gives the words alone.
    MakeHeading(kColorsHeading, layout::Label1Colors, picture)->setAccessibleName(tr("Graph Colors"));
    // One slot is always selected, as in a group of option buttons; the selectors are kept so by
    // SelectorToggled, not by a QButtonGroup, which lets Tab stop only at the selected one.
    auto *selectors = Named(Place(new ControlGroup(picture), layout::colorSlots), "colorSlots");
    selectors->setAccessibleName(tr("Graph Colors"));
    selectors->setAccessibleDescription(tr("Choose the colour to change"));
    for (int slot = 1; slot <= 6; ++slot) {
        // Selector slot sits (slot − 1) × 270 twips down: slot 1 at 0, slot 6 at 1350.
        auto *selector = Place(new OptionButton(kSlotNames[slot], selectors),
                               Twips{0, (slot - 1) * layout::kSelectorStep, layout::kSelectorWidth,
                                     layout::kSelectorHeight});
        selector->setCheckable(true);
        selector->setAccessibleName(tr(kSlotSpoken[slot]));
        selector->setAccessibleDescription(tr("The colour the sliders change"));
        optColor[slot] = Named(selector, "optColor", slot);
        // Step carries an arrow key's direction to SelectorStepped.
        connect(selector, &OptionButton::Step, this, [this, slot](int by) { SelectorStepped(slot, by); });
    }
    // Checked before the toggled connections at the end exist, so this does not load slot 1 into
    // the sliders; ShowFirstColorSlot does that.
    optColor[1]->setChecked(true);

    picColor = Named(Place(new ColorBox(picture), layout::picColor), "picColor");
    picColor->setAccessibleName(tr("Colour preview"));
    // The sliders start at 0, 56 and 0 until a slot's colour is shown.
    const OneBased<int, 3> startValues{{0, 56, 0}};
    for (int i = 1; i <= 3; ++i) {
        const int top = layout::kChannelTop + (i - 1) * layout::kChannelStep;
        lblColor[i] = Named(Place(new BoxLabel(QString(), picColor),
                                  Twips{layout::lblColor.left, top, layout::lblColor.width, layout::lblColor.height}),
                            "lblColor", i);
        lblColor[i]->setFont(MakeFont(kChannelFont));
        SetBackColor(lblColor[i], kChannelColors[i]);
        // Only the blue label gets white text.
        if (i == 3)
            SetTextColor(lblColor[i], QColor(Qt::white));
        hsbColor[i] = Named(Place(new ColorSlider(startValues[i], picColor),
                                  Twips{layout::hsbColor.left, top, layout::hsbColor.width, layout::hsbColor.height}),
                            "hsbColor", i);
        // Change and Scroll both lead to hsbColor_Change, so either one updates the label, the
        // preview and the model.
        connect(hsbColor[i], &ColorSlider::Change, this, [this, i] { hsbColor_Change(i); });
        connect(hsbColor[i], &ColorSlider::Scroll, this, [this, i] { hsbColor_Scroll(i); });
    }
    // The names match slot 1, the selector checked above.
    NameSliders(1);
    // Whatever selects a slot (a click, Space, an assistive tool's toggle) loads it, once.
    for (int slot = 1; slot <= 6; ++slot)
        connect(optColor[slot], &QPushButton::toggled, this, [this, slot](bool checked) { SelectorToggled(slot, checked); });
}

QWidgetList ColorEditor::FocusOrder() const
{
    QWidgetList order;
    // The six selectors first, then the three sliders, each in index order.
    for (QPushButton *selector : optColor)
        order << selector;
    for (ColorSlider *slider : hsbColor)
        order << slider;
    return order;
}

QWidget *ColorEditor::RedSlider() const { return hsbColor[1]; }

void ColorEditor::SelectorStepped(int slot, int by)
{
    // Wraps round: from slot 1 with by = −1, (0 − 1 + 6) % 6 + 1 = 6; from slot 6 with by = 1, (5
    // + 1 + 6) % 6 + 1 = 1. The + 6 keeps the left operand from going negative for by down to −6.
    const int next = (slot - 1 + by + 6) % 6 + 1;
    optColor[next]->setFocus(Qt::TabFocusReason);
    // A click on the selector that is already checked would uncheck it and have SelectorToggled
    // check it again, reloading the slot.
    if (!optColor[next]->isChecked())
        optColor[next]->click();
}

void ColorEditor::NameSliders(int slot)
{
    for (int i = 1; i <= 3; ++i)
        hsbColor[i]->setAccessibleName(tr(kChannelSpoken[i]).arg(tr(kSlotSpoken[slot])));
}

void ColorEditor::SelectorToggled(int slot, bool checked)
{
    if (checked) {
        // Each selector unchecked here emits toggled(false), but SelectedSlot still finds this
        // slot checked, so none of them is checked again.
        for (int other = 1; other <= 6; ++other)
            if (other != slot)
                optColor[other]->setChecked(false);
        optColor_Click(slot);
    } else if (!SelectedSlot()) {
        // Checking it again emits toggled(true), so SelectorToggled handles it as a fresh
        // selection and loads the slot.
        optColor[slot]->setChecked(true);  // clicked again: stays selected
    }
}

std::optional<int> ColorEditor::SelectedSlot() const
{
    for (int slot = 1; slot <= 6; ++slot)
        if (optColor[slot]->isChecked())
            return slot;
    return std::nullopt;
}

void ColorEditor::ShowSlotChannels(ColorRef color)
{
    const Channels c = SplitColor(color);
    lblColor[1]->setText(QString::number(c.red));
    lblColor[2]->setText(QString::number(c.green));
    lblColor[3]->setText(QString::number(c.blue));
    // Each slider that moves composes the colour from all three labels, which already hold it.
    for (int i = 1; i <= 3; ++i)
        hsbColor[i]->setValue(lblColor[i]->text().toInt());
}

void ColorEditor::optColor_Click(int Index)
{
    NameSliders(Index);
    ShowSlotChannels(model_.State().Colors[Index]);
}

void ColorEditor::hsbColor_Change(int Index)
{
    // The moved channel's label is written before composing, because the colour is read from the
    // three labels, not from the sliders.
    lblColor[Index]->setText(QString::number(hsbColor[Index]->value()));
    const ColorRef color =
        ComposeColor(lblColor[1]->text().toInt(), lblColor[2]->text().toInt(), lblColor[3]->text().toInt());
    // The preview follows the sliders even while no slot is selected.
    picColor->SetColor(ToQColor(color));
    // A slider moves only while a slot is selected; the moment between two selections stores nothing.
    if (const auto slot = SelectedSlot())
        model_.SetColor(*slot, color);
}

void ColorEditor::hsbColor_Scroll(int Index) { hsbColor_Change(Index); }

void ColorEditor::ApplyColors(const ColorSlots &colors)
{
    // Kept first, because checking each differing slot below leaves that slot selected.
    const int selected = SelectedSlot().value_or(1);
    for (int slot = 1; slot <= 6; ++slot) {
        // A slot that already holds its new colour is neither selected nor stored again.
        if (model_.State().Colors[slot] == colors[slot])
            continue;
        // Checking the slot makes it the one hsbColor_Change stores into; each of the three moves
        // below then stores the colour composed so far.
        optColor[slot]->setChecked(true);
        const Channels c = SplitColor(colors[slot]);
        hsbColor[1]->setValue(c.red);
        hsbColor[2]->setValue(c.green);
        hsbColor[3]->setValue(c.blue);
    }
    // When this changes the selection, SelectorToggled loads the slot again, so the sliders show
    // its colour as now stored.
    optColor[selected]->setChecked(true);
}

void ColorEditor::ShowFirstColorSlot()
{
    NameSliders(1);
    ShowSlotChannels(model_.State().Colors[1]);
    picColor->SetColor(ToQColor(model_.State().Colors[1]));  // also when no slider had to move
    // Checked last: if slot 1 is already checked no toggle fires, which is why the slot is shown
    // directly above.
    optColor[1]->setChecked(true);
}

}  // namespace ondrix
