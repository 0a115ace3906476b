// SPDX-License-Identifier: MIT
#include "ui/settings/dateentry.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "ui/widgets/pressnews.h"
#include "ui/chart/chartreadings.h"
#include "ui/widgets/datefield.h"
#include "ui/widgets/spinbutton.h"
#include "ui/widgets/widgetcolors.h"
#include "ui/widgets/datenames.h"
#include "ui/widgets/geometry.h"
#include "ui/settings/settingslabels.h"
#include "ui/state/appstatemodel.h"

namespace ondrix {

namespace {

// Places and sizes in twips, relative to the Settings page's Picture3.
namespace layout {
constexpr Twips Label1Birth{0, 45, 6060, 240};
constexpr Twips Label2Birth{180, 315, 2205, 195};
constexpr Twips Label1Current{0, 855, 6060, 240};
constexpr Twips Label2Current{180, 1080, 2205, 195};
constexpr int kBirthRowTop = 540, kCurrentRowTop = 1305, kSlashOffset = 45;
// Month, day and year columns start at 0, 900 and 1800 twips; the year field is 735 wide to hold
// four digits.
constexpr OneBased<int, 3> kFieldLeft{{0, 900, 1800}};
constexpr OneBased<int, 3> kFieldWidth{{510, 510, 735}};
// Each spin button starts 15 twips inside its field's right edge: 510 − 15 = 495, 1410 − 15 =
// 1395, 2535 − 15 = 2520.
constexpr OneBased<int, 3> kSpinLeft{{495, 1395, 2520}};
// Each slash is 30 twips past the spin button before it: 495 + 240 + 30 = 765 and 1395 + 240 + 30
// = 1665.
constexpr OneBased<int, 2> kSlashLeft{{765, 1665}};
constexpr int kFieldHeight = 240, kSpinSize = 240, kSlashWidth = 75, kSlashHeight = 195;
constexpr Twips cmdSystemDate{0, 1620, 2760, 330};
constexpr Twips lblDays{0, 1980, 2775, 240};
}  // namespace layout

// Per position: 1 month, 2 day, 3 year.
struct FieldLimit {
    // The most characters the field accepts; Acceptable refuses longer text before reading its
    // value.
    int longest;  // characters
    int lowest, highest;
    // The spin button's own range and first value; lowest and highest are the accepted range,
    // handed to the spin button by SetAccepted.
    int spinBottom, spinTop, spinStart;
};
// Rows in position order: month, day, year; the year's spin range runs from 0 while the lowest
// accepted year is 1.
constexpr OneBased<FieldLimit, 3> kFieldLimits{{{
    {2, 1, 12, 1, 12, 12},
    {2, 1, 31, 1, 31, 1},
    {4, 1, kLastFieldYear, 0, kLastFieldYear, kLastFieldYear},
}}};

const OneBased<QString, 3> kFieldTips{{QStringLiteral("Month"), QStringLiteral("Day"), QStringLiteral("Year")}};

// What assistive tools call the fields, in the user's language.
const OneBased<const char *, 3> kBirthSpoken{{QT_TRANSLATE_NOOP("ondrix::DateEntry", "Birth month"),
                                              QT_TRANSLATE_NOOP("ondrix::DateEntry", "Birth day"),
                                              QT_TRANSLATE_NOOP("ondrix::DateEntry", "Birth year")}};
const OneBased<const char *, 3> kCurrentSpoken{{QT_TRANSLATE_NOOP("ondrix::DateEntry", "Current month"),
                                                QT_TRANSLATE_NOOP("ondrix::DateEntry", "Current day"),
                                                QT_TRANSLATE_NOOP("ondrix::DateEntry", "Current year")}};
const OneBased<const char *, 3> kRefusedReasons{
    {QT_TRANSLATE_NOOP("ondrix::DateEntry", "%1 is not a month from 1 to 12; the field keeps %2."),
     QT_TRANSLATE_NOOP("ondrix::DateEntry", "%1 is not a day from 1 to 31; the field keeps %2."),
     QT_TRANSLATE_NOOP("ondrix::DateEntry", "%1 is not a year from 1 to 3000; the field keeps %2.")}};

const QString kBirthHeading = QStringLiteral("Birthdate") + QString(70, QLatin1Char(' '));
const QString kCurrentHeading = QStringLiteral("Current Date") + QString(65, QLatin1Char(' '));
const QString kColumnHeadings = QStringLiteral("mm") + QString(16, QLatin1Char(' ')) + QStringLiteral("dd") +
                                QString(17, QLatin1Char(' ')) + QStringLiteral("yyyy");

// A decimal number without blanks, sign or leading zeros, within its position's limits.
bool Acceptable(const QString &text, const FieldLimit &limit)
{
    // Any character outside 0 to 9 fails, so "-3" or " 5" is refused before its value is read.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // Checked before toInt, so "00001" for a month (five characters against two) is refused
    // whatever its value.
    if (text.size() > limit.longest)
        return false;
    // Empty text counts as 0, which each position refuses, since its lowest is 1.
    const int value = text.isEmpty() ? 0 : text.toInt();
    return value >= limit.lowest && value <= limit.highest;
}

}  // namespace

DateEntry::DateEntry(AppStateModel &model, QWidget *picture) : QObject(picture), model_(model)
{
    // Heard without the blanks that draw their rules.
    MakeHeading(kBirthHeading, layout::Label1Birth, picture)->setAccessibleName(tr("Birthdate"));
    MakeAutoLabel(kColumnHeadings, layout::Label2Birth, picture)->setAccessibleName(tr("month, day, year"));
    QLabel *currentHeading = MakeHeading(kCurrentHeading, layout::Label1Current, picture);
    currentHeading->setAccessibleName(tr("Current Date"));
    currentHeading->setAccessibleDescription(tr("The heading of the date the chart is drawn for"));
    MakeAutoLabel(kColumnHeadings, layout::Label2Current, picture)->setAccessibleName(tr("month, day, year"));

    // Standalone month names in the system locale, handed to both rows' month spin buttons,
    // starting at value 1.
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QLocale().standaloneMonthName(month);

    setObjectName(QStringLiteral("dateEntry"));
    // Builds one row of three fields, three spin buttons and two slashes at height top, and
    // records them in group so that SpinChange and FieldChange can work on either row alike.
    const auto makeRow = [picture, &months](DateFieldGroup &group, OneBased<DateField *, 3> &fields,
                                            OneBased<SpinButton *, 3> &spins, int top,
                                            const OneBased<const char *, 3> &spoken, const char *fieldName,
                                            const char *spinName) {
        for (int i = 1; i <= 3; ++i) {
            const FieldLimit &limit = kFieldLimits[i];
            fields[i] = Named(Place(new DateField(picture),
                                    Twips{layout::kFieldLeft[i], top, layout::kFieldWidth[i], layout::kFieldHeight}),
                              fieldName, i);
            fields[i]->setToolTip(kFieldTips[i]);
            fields[i]->setAccessibleName(tr(spoken[i]));
            fields[i]->setAccessibleDescription(FieldDescription());
            spins[i] = Named(Place(new SpinButton(limit.spinBottom, limit.spinTop, limit.spinStart, picture),
                                   Twips{layout::kSpinLeft[i], top, layout::kSpinSize, layout::kSpinSize}),
                             spinName, i);
            spins[i]->setAccessibleName(tr(spoken[i]));
            spins[i]->setAccessibleDescription(SpinDescription());
            spins[i]->SetAccepted(limit.lowest, limit.highest);
            if (i == 1)
                spins[i]->SetValueNames(months, 1);
            group.fields[i] = fields[i];
            group.spins[i] = spins[i];
        }
        for (int slash = 1; slash <= 2; ++slash)
            MakeAutoLabel(QStringLiteral("/"),
                          Twips{layout::kSlashLeft[slash], top + layout::kSlashOffset, layout::kSlashWidth,
                                layout::kSlashHeight},
                          picture);
    };
    makeRow(birth_, txtBirthdate, vscBirthdate, layout::kBirthRowTop, kBirthSpoken, "txtBirthdate", "vscBirthdate");
    makeRow(current_, txtDate, vscDate, layout::kCurrentRowTop, kCurrentSpoken, "txtDate", "vscDate");
    // Set before the signals are connected below, since FieldChange and RefreshDays read the last
    // accepted parts through these pointers into the model's start-up state.
    birth_.accepted = &model_.StartUpState().BirthParts;
    current_.accepted = &model_.StartUpState().DateParts;

    cmdSystemDate = Named(Place(new QPushButton(QStringLiteral("Apply System  Date"), picture), layout::cmdSystemDate),
                          "cmdSystemDate");
    cmdSystemDate->setAccessibleName(tr("Apply System Date"));
    new PressNews(cmdSystemDate, tr("Makes today the current date"));
    lblDays = Named(Place(new QLabel(QStringLiteral("You have lived "), picture), layout::lblDays), "lblDays");
    lblDays->setAccessibleName(tr("You have lived"));

    for (int i = 1; i <= 3; ++i) {
        connect(vscBirthdate[i], &SpinButton::Change, this, [this, i] { vscBirthdate_Change(i); });
        connect(vscBirthdate[i], &SpinButton::Scroll, this, [this, i] { vscBirthdate_Scroll(i); });
        connect(vscDate[i], &SpinButton::Change, this, [this, i] { vscdate_Change(i); });
        connect(vscDate[i], &SpinButton::Scroll, this, [this, i] { vscdate_Scroll(i); });
        connect(txtBirthdate[i], &DateField::Change, this, [this, i] { txtBirthdate_Change(i); });
        connect(txtDate[i], &DateField::Change, this, [this, i] { txtdate_Change(i); });
        connect(txtBirthdate[i], &DateField::GotFocus, this, [this, i] { txtBirthdate_GotFocus(i); });
        connect(txtDate[i], &DateField::GotFocus, this, [this, i] { txtDate_GotFocus(i); });
        // A value an assistive tool asks of a spin button beyond its ends goes to the field,
        // which refuses it and says why.
        connect(vscBirthdate[i], &SpinButton::ValueRefused, this,
                [this, i](int v) { txtBirthdate[i]->WriteText(QString::number(v)); });
        connect(vscDate[i], &SpinButton::ValueRefused, this,
                [this, i](int v) { txtDate[i]->WriteText(QString::number(v)); });
    }
    connect(cmdSystemDate, &QPushButton::clicked, this, &DateEntry::cmdSystemDate_Click);
    // A birth date changed elsewhere in the model is written back into the birth fields.
    connect(&model_, &AppStateModel::birthDateChanged, this, &DateEntry::FollowBirthDate);
}

QWidgetList DateEntry::FocusOrder() const
{
    QWidgetList order;
    for (SpinButton *spin : vscBirthdate)
        order << spin;
    for (SpinButton *spin : vscDate)
        order << spin;
    // The fields stay out of Tab order; one that gets the focus passes it on to focusAfterField_.
    return order << cmdSystemDate;
}

void DateEntry::FillDateFields(DateGroup group, std::chrono::year_month_day date)
{
    // Any group other than Current fills the birth row.
    DateFieldGroup &target = group == DateGroup::Current ? current_ : birth_;
    // Each WriteText goes through the field's change handling, as the ValueRefused connections
    // rely on, so the parts are checked and stored one by one: writing 2/28 over 1/31 passes
    // through 2/31 after the month, which is told as no date until the day clears it.
    target.fields[1]->WriteText(QString::number(static_cast<unsigned>(date.month())));
    target.fields[2]->WriteText(QString::number(static_cast<unsigned>(date.day())));
    target.fields[3]->WriteText(QString::number(static_cast<int>(date.year())));
}

struct DateEntry::Nesting {
    // Counts how deep spin and field handling have called into each other; deepest_ keeps the most
    // reached, and the destructor takes the step back on every way out, early returns included.
    explicit Nesting(DateEntry &entry) : page_(entry) { page_.deepest_ = std::max(page_.deepest_, ++page_.depth_); }
    ~Nesting() { --page_.depth_; }
    // A copy would take the step back twice.
    Nesting(const Nesting &) = delete;
    Nesting &operator=(const Nesting &) = delete;

private:
    DateEntry &page_;
};

void DateEntry::SpinChange(DateFieldGroup &group, int index)
{
    const Nesting nesting(*this);
    // The field's change handling then checks the value and stores it.
    group.fields[index]->WriteText(QString::number(group.spins[index]->ShownValue()));
}

void DateEntry::FieldChange(DateFieldGroup &group, int index)
{
    const Nesting nesting(*this);
    const FieldLimit &limit = kFieldLimits[index];
    DateField *field = group.fields[index];
    SpinButton *spin = group.spins[index];
    const QString text = field->text();
    // Refused text is replaced by the part's last accepted value.
    if (!Acceptable(text, limit)) {
        int restore = (*group.accepted)[index];
        // A field that never accepted a value would restore the rejected 0 without end;
        // it takes the nearest limit instead.
        if (restore == 0)
            restore = text.toInt() > limit.highest || text.size() > limit.longest ? limit.highest : limit.lowest;
        // The nested change handling sees a value within the limits and stores it, so the
        // rewriting stops after one level.
        field->WriteText(QString::number(restore));
        spin->SetShownValue(restore);
        // Told where a screen reader looks: on the field and on the spin button that has the focus.
        constexpr int kShownCharacters = 12;
        // Long text is cut to 12 characters plus an ellipsis, so a pasted 20-digit number is read
        // as its first 12 digits followed by "…".
        const QString shown = text.size() > kShownCharacters ? text.left(kShownCharacters) + QChar(0x2026) : text;
        // Empty text is read out as the word for nothing.
        const QString reason = tr(kRefusedReasons[index]).arg(shown.isEmpty() ? tr("Nothing") : shown, QString::number(restore));
        TellDescription(field, reason);
        TellDescription(spin, reason);
        return;
    }
    const int value = text.toInt();
    spin->SetShownValue(value);
    (*group.accepted)[index] = static_cast<std::int16_t>(value);
    // The model hears of the new part before the whole date is judged.
    RefreshDays();
    TellImpossibleDate(group, index);
}

void DateEntry::TellImpossibleDate(DateFieldGroup &group, int index)
{
    const DateFieldValues &parts = *group.accepted;
    // SerialFromParts takes year, month and day, and gives nothing for a combination such as 2/30.
    if (SerialFromParts(parts[3], parts[1], parts[2])) {
        for (int i = 1; i <= 3; ++i)
            if (i == index || impossibleTold_[&group].contains(group.fields[i]->accessibleDescription())) {
                TellDescription(group.fields[i], FieldDescription());
                TellDescription(group.spins[i], SpinDescription());
            }
        impossibleTold_.remove(&group);
        return;
    }
    // %1 is the month spin button's value text, %2 the day and %3 the year, each as last accepted.
    const QString told = tr("%1 %2 %3 is no date: the chart keeps the last one.")
                             .arg(group.spins[1]->ValueText())
                             .arg(parts[2])
                             .arg(parts[3]);
    // Each message is kept until the group's date is possible again, so every part that told one
    // can be cleared.
    impossibleTold_[&group] << told;
    TellDescription(group.fields[index], told);
    TellDescription(group.spins[index], told);
}

void DateEntry::vscBirthdate_Change(int Index) { SpinChange(birth_, Index); }
void DateEntry::vscdate_Change(int Index) { SpinChange(current_, Index); }
void DateEntry::vscBirthdate_Scroll(int Index) { SpinChange(birth_, Index); }
void DateEntry::vscdate_Scroll(int Index) { SpinChange(current_, Index); }
void DateEntry::txtBirthdate_Change(int Index) { FieldChange(birth_, Index); }
void DateEntry::txtdate_Change(int Index) { FieldChange(current_, Index); }

void DateEntry::RefreshDays()
{
    // The fields' last accepted values are what they show.
    const auto dateOf = [](const DateFieldValues &parts) { return SerialFromParts(parts[3], parts[1], parts[2]); };
    // Nothing is stored, and the line is left as it is, while the birth date is impossible.
    const auto birth = dateOf(*birth_.accepted);
    if (!birth)
        return;
    const auto current = dateOf(*current_.accepted);
    if (!current) {
        // With the current date impossible, only the birth date reaches the model, and the days
        // line is not changed.
        model_.SetBirthDate(*birth);
        return;
    }
    model_.SetDates(*birth, *current);
    const std::int32_t daysLived = model_.State().DaysLived;
    // A count of 0 or more gets an extra blank: 100 shows "You have lived  100 days", −5 shows
    // "You have lived -5 days".
    lblDays->setText(QStringLiteral("You have lived ") + (daysLived >= 0 ? QStringLiteral(" ") : QString()) +
                     QString::number(daysLived) + QStringLiteral(" days"));
    // Plural forms are chosen for counts from 0: a birth date after the current date is told with
    // its minus sign, as the line shows it.
    QString heard = tr("You have lived %n days", nullptr, std::abs(daysLived));
    // For −5, tr is asked for 5 and gives for instance "You have lived 5 days"; the first "5" in
    // it is then replaced by "-5".
    if (daysLived < 0) {
        const QString count = QString::number(-daysLived);
        heard.replace(heard.indexOf(count), count.size(), QString::number(daysLived));
    }
    lblDays->setAccessibleName(heard);
}

void DateEntry::FollowBirthDate()
{
    // This also runs after RefreshDays stores the birth date; the fields then match it, nothing is
    // written, and the round ends.
    const DateSerial birth = model_.State().BirthDate;
    const DateFieldValues &shown = *birth_.accepted;
    if (SerialFromParts(shown[3], shown[1], shown[2]) != birth)
        FillDateFields(DateGroup::Birth, CalendarDateOf(birth));
}

void DateEntry::cmdSystemDate_Click()
{
    // The writes go through the fields' change handling, so today reaches the model through
    // RefreshDays before the reading below is taken.
    FillDateFields(DateGroup::Current, CalendarDateOf(Today()));
    // Heard where the focus is: the date now shown, with its legend.
    PressNews::Of(cmdSystemDate)->Tell(ChartReadings::Reading(model_.State(), 0, DateNamesOf(QLocale())));
}

QString DateEntry::FieldDescription() { return tr("Shown only: the spin button beside it changes it"); }

QString DateEntry::SpinDescription() { return tr("Changes the field beside it: Up raises it, Down lowers it"); }

void DateEntry::txtBirthdate_GotFocus(int)
{
    // Nothing happens while focusAfterField_ is null; otherwise the focus moves straight on.
    if (focusAfterField_)
        focusAfterField_->setFocus(Qt::OtherFocusReason);
}

void DateEntry::txtDate_GotFocus(int)
{
    // The current date's fields pass the focus on the same way as the birth fields.
    if (focusAfterField_)
        focusAfterField_->setFocus(Qt::OtherFocusReason);
}

}  // namespace ondrix
