// SPDX-License-Identifier: MIT
// The Settings page's date entry: birth date and current date as month, day and year fields
// with their spin buttons, "Apply System  Date" and the days-lived line.
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QWidgetList>
#include <chrono>

#include "core/appstate.h"
#include "core/indexedarray.h"
#include "lifecycle/lifecycle.h"

class QLabel;
class QPushButton;
class QWidget;

namespace ondrix {

class AppStateModel;

class DateField;
class SpinButton;

// Three fields (1 month, 2 day, 3 year) with their spin buttons and last accepted values.
struct DateFieldGroup {
    OneBased<DateField *, 3> fields{};
    OneBased<SpinButton *, 3> spins{};
    DateFieldValues *accepted = nullptr;

};

class DateEntry : public QObject {
    Q_OBJECT
    // The tests read how deeply the date handlers nest, to prove that every chain ends.
    friend class WindowProbe;

public:
    // The controls are placed on picture, the page's borderless container.
    DateEntry(AppStateModel &model, QWidget *picture);

    // Where the focus goes when a date field gets it: the fields are read-only.
    void SetFocusAfterField(QWidget *target) { focusAfterField_ = target; }

    // Start-up: writes the date's month, day and year into the group's fields, in this order.
    void FillDateFields(DateGroup group, std::chrono::year_month_day date);

    // The controls that Tab visits, in reading order.
    QWidgetList FocusOrder() const;

private:
    void vscBirthdate_Change(int Index);
    void vscdate_Change(int Index);
    void vscBirthdate_Scroll(int Index);
    void vscdate_Scroll(int Index);
    void txtBirthdate_Change(int Index);
    void txtdate_Change(int Index);
    void txtBirthdate_GotFocus(int Index);
    void txtDate_GotFocus(int Index);
    void RefreshDays();
    // A birth date the state took from elsewhere (People's Show) goes into the fields, through
    // their change handling.
    void FollowBirthDate();
    void cmdSystemDate_Click();

    static QString FieldDescription();
    static QString SpinDescription();

    void SpinChange(DateFieldGroup &group, int index);
    void FieldChange(DateFieldGroup &group, int index);
    // The field changed and its spin button describe themselves again, unless the accepted
    // values make no date (February 31): that is told on them until the date is real again.
    void TellImpossibleDate(DateFieldGroup &group, int index);

    struct Nesting;

    OneBased<DateField *, 3> txtBirthdate{}, txtDate{};
    OneBased<SpinButton *, 3> vscBirthdate{}, vscDate{};
    QPushButton *cmdSystemDate;
    QLabel *lblDays;

    AppStateModel &model_;
    DateFieldGroup birth_, current_;
    QWidget *focusAfterField_ = nullptr;
    // Every "is no date" told since the date was last real, taken back when it is: filling the three
    // fields one by one (at start-up, from a person) tells one for each field on the way.
    // Kept for each group of fields.
    QHash<const DateFieldGroup *, QStringList> impossibleTold_;
    int depth_ = 0;
    int deepest_ = 0;
};

}  // namespace ondrix
