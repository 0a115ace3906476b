// SPDX-License-Identifier: MIT
// The Graph page: the chart, its legend, the switches and the date steps.
#pragma once

#include <QFrame>

#include "core/appstate.h"
#include "core/biorhythm.h"
#include "core/indexedarray.h"
#include "ui/chart/drawgraph.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ondrix {

class AppStateModel;
class ChartView;

class GraphPage : public QFrame {
    Q_OBJECT
    // The tests draw on a recording surface, to check the chart stroke by stroke.
    friend class WindowProbe;

public:
    // Draws the state the model holds, and draws it again when it changes while the page is shown.
    GraphPage(AppStateModel &model, const DateNames &names, QWidget *parent);

    void RefreshGraphPage();
    void DrawGraph();

    // The chart made again for a screen of another pixel ratio, drawn again if it was drawn.
    void UsePixelRatio(qreal devicePixelRatio);

    // The controls that Tab visits, in reading order; the chart last.
    QWidgetList FocusOrder() const;

    ChartView &Chart() const { return *picGraph; }
    // The curves and rulers the check boxes show.
    ChartSwitches Switches() const;

    // What the chart's walk reads: one cycle, or all three (nullptr). Told from the next move on.
    void SetWalkCycle(const BiorhythmCycle *cycle);
    const BiorhythmCycle *WalkCycle() const { return walkCycle_; }
    // Steps the chart's date by days as the day buttons do, and draws it; false, with nothing
    // changed, when the step would leave the calendar.
    bool StepChartBy(int days);

private:
    void chkEmotional_Click();
    void chkPhysical_Click();
    void chkIntellectual_Click();
    void chkRulers_Click();
    void SwitchesClicked();
    void cmdDayBack_Click();
    void cmdDayForth_Click();
    void cmdMonthBack_Click();
    void cmdMonthForth_Click();
    void cmdYearBack_Click();
    void cmdYearForth_Click();
    void cmdReset_Click();

    // Steps the date, draws the chart and tells the new date on the button pressed.
    void Step(DateUnit unit, int count, QWidget *pressed);
    void TellDate(QWidget *button);
    // A change made elsewhere (a person shown, a comparison, a day chosen in another window).
    void FollowState();

    ChartView *picGraph;
    QWidget *Picture1;
    IndexedArray<QLabel *, 4, 7> lblCycles{};
    QCheckBox *chkEmotional, *chkPhysical, *chkIntellectual, *chkRulers;
    IndexedArray<QLabel *, 0, 2> Label4{};
    QPushButton *cmdDayBack, *cmdDayForth, *cmdMonthBack, *cmdMonthForth, *cmdYearBack, *cmdYearForth;
    QPushButton *cmdReset;

    AppStateModel &model_;
    // While the page's own handlers write the state, which they draw themselves.
    bool writing_ = false;
    DateNames names_;
    PlotSurface *surface_;
    bool drawn_ = false;
    const BiorhythmCycle *walkCycle_ = nullptr;
};

}  // namespace ondrix
