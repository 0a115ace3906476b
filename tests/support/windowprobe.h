// SPDX-License-Identifier: MIT
// What the tests read and set inside the window, which its own interface keeps to itself: the
// state to check against what is shown, the pages and the chart's menu and keys to drive, the
// surface the chart is drawn on, and how deeply the date handlers have nested.
#pragma once

#include "ui/graph/graphpage.h"
#include "ui/settings/dateentry.h"
#include "ui/window/afterfirstframe.h"
#include "ui/window/frmmain.h"

namespace ondrix {

class WindowProbe {
public:
    static const AppState &State(const frmMain &window) { return window.model_.State(); }
    static AppStateModel &Model(frmMain &window) { return window.model_; }
    static SettingsPage &Settings(const frmMain &window) { return *window.settingsPage; }
    static GraphPage &Graph(const frmMain &window) { return *window.graphPage; }
    static ChartMenu &Menu(const frmMain &window) { return *window.chartMenu; }
    static ChartKeys &ChartKeyboard(const frmMain &window) { return *window.chartKeys; }

    // The first frame painted and the work that waited for it done.
    static bool StartFinished(const frmMain &window) { return window.afterFirstFrame_->Done(); }

    static void SetSurface(GraphPage &page, PlotSurface *surface) { page.surface_ = surface; }

    static int DeepestNesting(const DateEntry &dates) { return dates.deepest_; }
    static void ResetNesting(DateEntry &dates) { dates.deepest_ = 0; }
};

}  // namespace ondrix
