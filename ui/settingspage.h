// The Settings page: the two dates with their spin buttons, and the colour editor.
#pragma once

#include <QFrame>
#include <array>

#include "core/appstate.h"
#include "core/lifecycle.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace ondrix {

class ColorBox;
class ColorSlider;
class DateField;
class SpinButton;

// Three fields (1 month, 2 day, 3 year) with their spin buttons and last accepted values.
struct DateFieldGroup {
    std::array<DateField *, 4> fields{};  // 1..3 used
    std::array<SpinButton *, 4> spins{};
    DateFieldValues *accepted = nullptr;

    QString JoinedText() const;  // "month/day/year" as the fields show them
};

class SettingsPage : public QFrame {
    Q_OBJECT
public:
    SettingsPage(AppState &state, QWidget *parent);

    // Start-up: writes month, day and year into the group's fields, in this order.
    void FillDateFields(DateGroup group, int month, int day, int year);
    // Start-up: the editor shows slot 1.
    void ShowFirstColorSlot();

    QString CurrentDateFieldsText() const { return current_.JoinedText(); }

    // How deeply the date handlers have nested since the last reset; the chains must end.
    int DeepestNesting() const { return deepest_; }
    void ResetNesting() { deepest_ = 0; }

    void vscBirthdate_Change(int Index);
    void vscdate_Change(int Index);
    void vscBirthdate_Scroll(int Index);
    void vscdate_Scroll(int Index);
    void txtBirthdate_Change(int Index);
    void txtdate_Change(int Index);
    void txtBirthdate_GotFocus(int Index);
    void txtDate_GotFocus(int Index);
    void RefreshDays();
    void cmdSystemDate_Click();

    void optColor_Click(int Index);
    void hsbColor_Change(int Index);
    void hsbColor_Scroll(int Index);

    QWidget *Picture3;
    std::array<DateField *, 4> txtBirthdate{}, txtDate{};
    std::array<SpinButton *, 4> vscBirthdate{}, vscDate{};
    QPushButton *cmdSystemDate;
    QLabel *lblDays;
    std::array<QPushButton *, 7> optColor{};  // 1..6 used
    ColorBox *picColor;
    std::array<QLabel *, 4> lblColor{};
    std::array<ColorSlider *, 4> hsbColor{};

private:
    void BuildDateEntry();
    void BuildColorEditor();
    void SpinChange(DateFieldGroup &group, int index);
    void FieldChange(DateFieldGroup &group, int index);
    void ShowSlotChannels(ColorRef color);
    int SelectedSlot() const;

    struct Nesting;

    AppState &state_;
    DateFieldGroup birth_, current_;
    int depth_ = 0;
    int deepest_ = 0;
    QButtonGroup *colorGroup_;
};

}  // namespace ondrix
