// SPDX-License-Identifier: MIT
#include "ui/graph/graphpage.h"

#include <QCheckBox>
#include <QScopedValueRollback>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/pressnews.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/chart/chartreadings.h"
#include "ui/graph/chartview.h"
#include "ui/state/appstatemodel.h"
#include "ui/widgets/boxlabel.h"
#include "ui/widgets/colorbutton.h"
#include "ui/widgets/controlgroup.h"
#include "ui/widgets/widgetcolors.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/geometry.h"

namespace ondrix {

namespace {

// Places and sizes in twips, relative to the page (the legend rows to their panel).
namespace layout {
// The chart's box in twips, its one-pixel border included, as the ChartView constructor takes it;
// toPixels turns it into the widget's geometry.
constexpr Twips picGraph{45, 135, 6270, 3345};
constexpr Twips Picture1{3555, 3465, 1905, 1095};
// Indexed 4 to 7, as the legend's labels are, and placed inside the Picture1 panel; each row
// starts 270 twips below the last but is 285 tall, so neighbouring rows overlap by 15.
constexpr IndexedArray<Twips, 4, 7> lblCycles{{{{0, 0, 1920, 285}, {0, 270, 1920, 285}, {0, 540, 1920, 285}, {0, 810, 1920, 285}}}};
constexpr Twips chkEmotional{45, 3465, 1635, 285};
constexpr Twips chkPhysical{45, 3735, 1635, 285};
constexpr Twips chkIntellectual{45, 4005, 1635, 285};
constexpr Twips chkRulers{45, 4275, 1635, 240};
// The Day, Month and Year headings, indexed 0 to 2; each shares its y with the back and forth
// buttons of the same row below.
constexpr IndexedArray<Twips, 0, 2> Label4{{{{1665, 3465, 750, 345}, {1665, 3825, 750, 345}, {1665, 4185, 750, 345}}}};
constexpr Twips cmdDayBack{2430, 3465, 555, 375};
constexpr Twips cmdDayForth{2970, 3465, 600, 375};
constexpr Twips cmdMonthBack{2430, 3825, 555, 375};
constexpr Twips cmdMonthForth{2970, 3825, 600, 375};
constexpr Twips cmdYearBack{2430, 4185, 555, 375};
constexpr Twips cmdYearForth{2970, 4185, 600, 375};
// The reset button stands beside all three step rows, from the Day row's top down to near the Year
// row's foot.
constexpr Twips cmdReset{5490, 3510, 825, 1005};
}  // namespace layout

constexpr QColor kPageGrey(192, 192, 192);
constexpr QColor kLegendPanel(255, 128, 128);
// Each row's colour paints both its heading and its two step buttons.
constexpr QColor kDayRow(192, 192, 255), kMonthRow(255, 224, 192), kYearRow(255, 192, 255);
constexpr QColor kRowText(0, 0, 192);
constexpr QColor kResetColor(192, 192, 0);
constexpr FontSpec kRowHeadingFont{"MS Sans Serif", 12};

// Places and names a coloured step button and gives it a spoken name; the PressNews made here is
// not kept, and TellDate finds it again through PressNews::Of(button) to speak after a press.
QPushButton *MakeStepButton(const char *name, const QString &text, QColor color, const Twips &where,
                            const QString &accessible, const QString &purpose, QWidget *parent)
{
    auto *button = Named(Place(new ColorButton(text, color, parent), where), name);
    button->setAccessibleName(accessible);
    new PressNews(button, purpose);
    return button;
}

}  // namespace

GraphPage::GraphPage(AppStateModel &model, const DateNames &names, QWidget *parent)
    : QFrame(parent), model_(model), names_(names)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    SetBackColor(this, kPageGrey);

    // surface_ points into the view's surface; ChartView::UsePixelRatio replaces that surface, so
    // GraphPage::UsePixelRatio must point surface_ at the new one.
    picGraph = new ChartView(layout::picGraph.toPixels(), MakeFont(kChartFont), this);
    surface_ = &picGraph->Surface();

    Picture1 = Named(Place(new ControlGroup(this), layout::Picture1), "Picture1");
    SetBackColor(Picture1, kLegendPanel);
    // Rows 4 to 6 start with the text "Label4" and row 7 with "Label5"; DrawGraph overwrites all
    // four with the legend.
    for (int row = 4; row <= 7; ++row) {
        QLabel *label = new BoxLabel(row == 7 ? QStringLiteral("Label5") : QStringLiteral("Label4"), Picture1);
        lblCycles[row] = Named(Place(label, layout::lblCycles[row]), "lblCycles", row);
    }
    // Row 7 keeps white, while RefreshGraphPage colours rows 4 to 6 with the cycle colours.
    SetBackColor(lblCycles[7], QColor(Qt::white));

    chkEmotional = Named(Place(new QCheckBox(QStringLiteral("Emotional Cycle"), this), layout::chkEmotional), "chkEmotional");
    chkPhysical = Named(Place(new QCheckBox(QStringLiteral("Physical Cycle"), this), layout::chkPhysical), "chkPhysical");
    chkIntellectual = Named(Place(new QCheckBox(QStringLiteral("Intellectual Cycle"), this), layout::chkIntellectual),
                            "chkIntellectual");
    chkRulers = Named(Place(new QCheckBox(QStringLiteral("Rulers"), this), layout::chkRulers), "chkRulers");
    // Heard in the user's language, as the colour selectors of the same names are; drawn as they are.
    chkEmotional->setAccessibleName(tr("Emotional Cycle"));
    chkPhysical->setAccessibleName(tr("Physical Cycle"));
    chkIntellectual->setAccessibleName(tr("Intellectual Cycle"));
    chkRulers->setAccessibleName(tr("Rulers"));
    // All four start ticked; Switches reads the boxes themselves, so the chart shows every cycle
    // and the rulers until one is cleared.
    for (QCheckBox *box : {chkEmotional, chkPhysical, chkIntellectual, chkRulers}) {
        box->setChecked(true);
        box->setAccessibleDescription(tr("Shows or hides it on the chart"));
    }

    const IndexedArray<QString, 0, 2> headings{{QStringLiteral("Day"), QStringLiteral("Month"), QStringLiteral("Year")}};
    // Marked for translation but translated only at use: the heading is drawn in English and heard
    // in the user's language.
    const IndexedArray<const char *, 0, 2> spokenHeadings{{QT_TR_NOOP("Day"), QT_TR_NOOP("Month"), QT_TR_NOOP("Year")}};
    const IndexedArray<QColor, 0, 2> rowColors{{kDayRow, kMonthRow, kYearRow}};
    for (int i = 0; i <= 2; ++i) {
        Label4[i] = Named(Place(new BoxLabel(headings[i], this), layout::Label4[i]), "Label4", i);
        Label4[i]->setFont(MakeFont(kRowHeadingFont));
        Label4[i]->setAccessibleName(tr(spokenHeadings[i]));
        SetBackColor(Label4[i], rowColors[i]);
        // The Day row's text is black; the Month and Year rows use kRowText.
        SetTextColor(Label4[i], i == 0 ? QColor(Qt::black) : kRowText);
    }

    const QString back = QStringLiteral("<---"), forth = QStringLiteral("--->");
    cmdDayBack = MakeStepButton("cmdDayBack", back, kDayRow, layout::cmdDayBack, tr("Day back"),
                                tr("Draws the chart a day earlier"), this);
    cmdDayForth = MakeStepButton("cmdDayForth", forth, kDayRow, layout::cmdDayForth, tr("Day forth"),
                                 tr("Draws the chart a day later"), this);
    cmdMonthBack = MakeStepButton("cmdMonthBack", back, kMonthRow, layout::cmdMonthBack, tr("Month back"),
                                  tr("Draws the chart a month earlier"), this);
    cmdMonthForth = MakeStepButton("cmdMonthForth", forth, kMonthRow, layout::cmdMonthForth, tr("Month forth"),
                                   tr("Draws the chart a month later"), this);
    cmdYearBack = MakeStepButton("cmdYearBack", back, kYearRow, layout::cmdYearBack, tr("Year back"),
                                 tr("Draws the chart a year earlier"), this);
    cmdYearForth = MakeStepButton("cmdYearForth", forth, kYearRow, layout::cmdYearForth, tr("Year forth"),
                                  tr("Draws the chart a year later"), this);
    cmdReset = Named(Place(new ColorButton(QStringLiteral("Current Date"), kResetColor, this), layout::cmdReset),
                     "cmdReset");
    cmdReset->setAccessibleName(tr("Current Date"));
    new PressNews(cmdReset, tr("Draws the chart for the current date of the Settings page"));
    Picture1->setAccessibleName(tr("Legend"));

    connect(chkEmotional, &QCheckBox::clicked, this, &GraphPage::chkEmotional_Click);
    connect(chkPhysical, &QCheckBox::clicked, this, &GraphPage::chkPhysical_Click);
    connect(chkIntellectual, &QCheckBox::clicked, this, &GraphPage::chkIntellectual_Click);
    connect(chkRulers, &QCheckBox::clicked, this, &GraphPage::chkRulers_Click);
    connect(cmdDayBack, &QPushButton::clicked, this, &GraphPage::cmdDayBack_Click);
    connect(cmdDayForth, &QPushButton::clicked, this, &GraphPage::cmdDayForth_Click);
    connect(cmdMonthBack, &QPushButton::clicked, this, &GraphPage::cmdMonthBack_Click);
    connect(cmdMonthForth, &QPushButton::clicked, this, &GraphPage::cmdMonthForth_Click);
    connect(cmdYearBack, &QPushButton::clicked, this, &GraphPage::cmdYearBack_Click);
    connect(cmdYearForth, &QPushButton::clicked, this, &GraphPage::cmdYearForth_Click);
    connect(cmdReset, &QPushButton::clicked, this, &GraphPage::cmdReset_Click);
    // Any change to the model's date, colours, switches, people or comparison goes through
    // FollowState.
    for (auto changed : {&AppStateModel::birthDateChanged, &AppStateModel::chartDateChanged, &AppStateModel::colorsChanged,
                         &AppStateModel::switchesChanged, &AppStateModel::peopleChanged, &AppStateModel::comparisonChanged})
        connect(&model_, changed, this, &GraphPage::FollowState);
}

// writing_ is set while this page writes to the model itself; that writer draws afterwards, so the
// model's change signal must not draw a second time.
void GraphPage::FollowState()
{
    // Drawn when the page is shown next, if it is not now.
    if (!writing_ && model_.State().ActivePage == kGraphPage)
        DrawGraph();
}

QWidgetList GraphPage::FocusOrder() const
{
    // Tab reaches the chart last, after the switches and the step buttons.
    return {chkEmotional, chkPhysical, chkIntellectual, chkRulers, cmdDayBack, cmdDayForth, cmdMonthBack,
            cmdMonthForth, cmdYearBack, cmdYearForth, cmdReset, picGraph};
}

ChartSwitches GraphPage::Switches() const
{
    // Order of the switches: emotional, physical, intellectual, rulers.
    return {chkEmotional->isChecked(), chkPhysical->isChecked(), chkIntellectual->isChecked(),
            chkRulers->isChecked()};
}

void GraphPage::DrawGraph()
{
    const AppState &state = model_.State();
    // The free DrawGraph paints the surface and returns the legend's four texts, in the order of
    // rows 4 to 7.
    const LegendTexts legend = ondrix::DrawGraph(*surface_, state, Switches(), names_);
    // From here on UsePixelRatio redraws on the new surface.
    drawn_ = true;
    QStringList rows;
    for (int row = 4; row <= 7; ++row) {
        // row - 4 maps label row 4 to legend[0] and row 7 to legend[3].
        rows.append(QString::fromStdString(legend[static_cast<std::size_t>(row - 4)]));
        lblCycles[row]->setText(rows.back());
        // Every row's spoken name takes the day count from the birth date to the current date.
        lblCycles[row]->setAccessibleName(ChartReadings::LegendRowName(DayNumber(state.BirthDate, state.CurrentDate), row));
    }
    // A screen reader hears the centred day and the crucial days ahead, and can walk the days.
    picGraph->SetReadings(
        [this](int offset) {
            // The state is read at each call, not when the reading is set, so the cursor and the
            // tooltip follow later changes; walkCycle_ too is read then.
            const AppState &now = model_.State();
            return walkCycle_ ? ChartReadings::CycleReading(now, offset, names_, *walkCycle_)
                              : ChartReadings::Reading(now, offset, names_);
        });
    // This also puts the day cursor back on the centred day and clears any status.
    picGraph->SetNameAndSummary(ChartReadings::Name(state, names_), ChartReadings::Summary(state, names_));
}

void GraphPage::UsePixelRatio(qreal devicePixelRatio)
{
    // surface_ may point somewhere other than the picture; only a pointer to the old picture
    // surface, which is about to be destroyed, is moved to the new one.
    const bool onPicture = surface_ == &picGraph->Surface();
    picGraph->UsePixelRatio(devicePixelRatio);
    if (onPicture)
        surface_ = &picGraph->Surface();
    // The new surface is blank; it is redrawn only if something was drawn before, so a page never
    // drawn stays undrawn.
    if (drawn_)
        DrawGraph();
}

void GraphPage::RefreshGraphPage()
{
    DrawGraph();
    // The switch boxes and legend rows take the state's cycle colours; the Rulers box takes the
    // axes colour.
    const ColorSlots &colors = model_.State().Colors;
    SetBackColor(chkEmotional, colors[kEmotionalSlot]);
    SetBackColor(chkPhysical, colors[kPhysicalSlot]);
    SetBackColor(chkIntellectual, colors[kIntellectualSlot]);
    SetBackColor(chkRulers, colors[kAxes]);
    SetBackColor(lblCycles[4], colors[kEmotionalSlot]);
    SetBackColor(lblCycles[5], colors[kPhysicalSlot]);
    SetBackColor(lblCycles[6], colors[kIntellectualSlot]);
}

void GraphPage::chkEmotional_Click() { SwitchesClicked(); }
void GraphPage::chkPhysical_Click() { SwitchesClicked(); }
void GraphPage::chkIntellectual_Click() { SwitchesClicked(); }
void GraphPage::chkRulers_Click() { SwitchesClicked(); }

// The scope closes before DrawGraph, so writing_ is false again once the model has taken the
// switches, and the page draws exactly once.
void GraphPage::SwitchesClicked()
{
    {
        const QScopedValueRollback own(writing_, true);
        model_.SetSwitches(Switches());
    }
    DrawGraph();
}

// pressed is the button whose PressNews speaks the new date after the step.
void GraphPage::Step(DateUnit unit, int count, QWidget *pressed)
{
    // A step that would leave the calendar's range is ignored; the chart is drawn unchanged.
    if (const auto moved = AddToDate(model_.State().CurrentDate, unit, count)) {
        const QScopedValueRollback own(writing_, true);
        model_.SetChartDate(*moved);
    }
    DrawGraph();
    // Told even when the step was ignored, so the user hears that the date stayed.
    TellDate(pressed);
}

// A null cycle gives the ordinary reading of all cycles; a set one makes the cursor and tooltip
// read that cycle alone.
void GraphPage::SetWalkCycle(const BiorhythmCycle *cycle) { walkCycle_ = cycle; }

// Unlike Step, a move out of range leaves the chart undrawn and returns false, and no date is
// spoken.
bool GraphPage::StepChartBy(int days)
{
    const auto moved = AddToDate(model_.State().CurrentDate, DateUnit::Day, days);
    if (!moved)
        return false;
    {
        const QScopedValueRollback own(writing_, true);
        model_.SetChartDate(*moved);
    }
    DrawGraph();
    return true;
}

void GraphPage::TellDate(QWidget *button)
{
    // Offset 0 is the centred day, the date the chart now stands on.
    PressNews::Of(button)->Tell(ChartReadings::Reading(model_.State(), 0, names_));
}

void GraphPage::cmdDayBack_Click() { Step(DateUnit::Day, -1, cmdDayBack); }
void GraphPage::cmdDayForth_Click() { Step(DateUnit::Day, 1, cmdDayForth); }
void GraphPage::cmdMonthBack_Click() { Step(DateUnit::Month, -1, cmdMonthBack); }
void GraphPage::cmdMonthForth_Click() { Step(DateUnit::Month, 1, cmdMonthForth); }
void GraphPage::cmdYearBack_Click() { Step(DateUnit::Year, -1, cmdYearBack); }
void GraphPage::cmdYearForth_Click() { Step(DateUnit::Year, 1, cmdYearForth); }

void GraphPage::cmdReset_Click()
{
    // The Settings page's current date, as its fields last accepted it.
    const DateFieldValues &shown = model_.State().DateParts;
    // The date parts, passed in the order SerialFromParts takes them; if they make no date, the
    // chart date stays and the chart is drawn unchanged.
    if (const auto date = SerialFromParts(shown[3], shown[1], shown[2])) {
        const QScopedValueRollback own(writing_, true);
        model_.SetChartDate(*date);
    }
    DrawGraph();
    TellDate(cmdReset);
}

}  // namespace ondrix
