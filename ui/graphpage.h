// The Graph page: the chart, its legend, the switches and the date steps.
#pragma once

#include <QFrame>
#include <array>
#include <functional>
#include <memory>

#include "core/appstate.h"
#include "ui/chart/drawgraph.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ondrix {

class ChartView;

class GraphPage : public QFrame {
    Q_OBJECT
public:
    // currentDateFieldsText gives the Settings page's current-date fields joined by "/".
    GraphPage(AppState &state, std::function<QString()> currentDateFieldsText, const DateNames &names,
              QWidget *parent);

    void RefreshGraphPage();
    void DrawGraph();

    // The chart made again for a screen of another pixel ratio, drawn again if it was drawn.
    void UsePixelRatio(qreal devicePixelRatio);

    // The controls that Tab visits, in reading order; the chart last.
    QWidgetList FocusOrder() const;

    // Where the chart is drawn; tests may draw on a recording surface instead.
    void SetSurface(PlotSurface *surface) { surface_ = surface; }

    void chkEmotional_Click();
    void chkPhysical_Click();
    void chkIntellectual_Click();
    void chkRulers_Click();
    void cmdDayBack_Click();
    void cmdDayForth_Click();
    void cmdMonthBack_Click();
    void cmdMonthForth_Click();
    void cmdYearBack_Click();
    void cmdYearForth_Click();
    void cmdReset_Click();

    ChartView *picGraph;
    QWidget *Picture1;
    std::array<QLabel *, 8> lblCycles{};  // 4..7 used
    QCheckBox *chkEmotional, *chkPhysical, *chkIntellectual, *chkRulers;
    std::array<QLabel *, 3> Label4{};
    QPushButton *cmdDayBack, *cmdDayForth, *cmdMonthBack, *cmdMonthForth, *cmdYearBack, *cmdYearForth;
    QPushButton *cmdReset;

private:
    void Step(DateUnit unit, int count);
    ChartSwitches Switches() const;

    AppState &state_;
    std::function<QString()> currentDateFieldsText_;
    DateNames names_;
    PlotSurface *surface_;
    bool drawn_ = false;
};

}  // namespace ondrix
