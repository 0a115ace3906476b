// SPDX-License-Identifier: MIT
// A real main window over a temporary program folder, with a pinned clock and a
// recording chart surface.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "recordfiles.h"
#include "recordingplotsurface.h"
#include "storage/settingsfile.h"
#include "tempfolder.h"
#include "testapplication.h"
#include "windowprobe.h"
#include "ui/about/aboutpage.h"
#include "ui/days/dayswindow.h"
#include "ui/graph/chartexports.h"
#include "ui/graph/chartmenu.h"
#include "ui/graph/chartview.h"
#include "ui/settings/coloreditor.h"
#include "ui/settings/dateentry.h"
#include "ui/widgets/fonts.h"
#include "ui/window/frmmain.h"
#include "ui/graph/graphpage.h"
#include "ui/settings/settingspage.h"

namespace ondrix::testing {

using testsupport::Record;

inline constexpr DateSerial kToday = 46368;  // Saturday, 12 December 2026

// The control of that name under root ("cmdReset"), or an array's element ("txtDate", 3); a
// missing one ends the test run, as no test can go on without it.
template <class T = QWidget>
T *Find(const QObject &root, const char *name, int index = -1)
{
    const QString full = index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
    T *found = root.findChild<T *>(full);
    if (!found)
        qFatal("No control named %s", qPrintable(full));
    return found;
}

class WindowHarness {
public:
    explicit WindowHarness(std::optional<SettingsRecord> stored = std::nullopt, bool load = true)
    {
        if (stored && !SaveSettings(folder.path(), *stored))
            throw std::runtime_error("the test's record could not be written");
        window = std::make_unique<frmMain>(folder.path(), folder.path());
        WindowProbe::SetSurface(WindowProbe::Graph(*window), &chart);
        if (load)
            window->Form_Load();
    }

    frmMain &w() { return *window; }
    // Until the first frame is painted and what waits for it (the people, the kept calendar, the
    // word that the settings cannot be kept) has run.
    bool waitForFirstFrame()
    {
        return QTest::qWaitFor([this] { return WindowProbe::StartFinished(*window); });
    }
    SettingsPage &settings() { return WindowProbe::Settings(*window); }
    GraphPage &graph() { return WindowProbe::Graph(*window); }
    DateEntry &dates() { return WindowProbe::Settings(*window).Dates(); }
    ChartMenu &chartMenu() { return WindowProbe::Menu(*window); }
    ChartExports &chartExports() { return WindowProbe::Menu(*window).Exports(); }
    const AppState &state() { return WindowProbe::State(*window); }
    AppStateModel &model() { return WindowProbe::Model(*window); }
    // The Days window from the chart's menu: opened, or the one already open.
    DaysWindow *openDays()
    {
        chartMenu().ShowDays();
        return window->findChild<DaysWindow *>(QStringLiteral("Days"));
    }
    // The Settings page's current-date fields as they read, month/day/year.
    QString currentDateFieldsText()
    {
        QStringList parts;
        for (int i = 1; i <= 3; ++i)
            parts << control<QLineEdit>("txtDate", i)->text();
        return parts.join(QLatin1Char('/'));
    }

    template <class T = QWidget>
    T *control(const char *name, int index = -1) { return Find<T>(*window, name, index); }
    QTabWidget *tabs() { return control<QTabWidget>("TabStrip1"); }
    ChartView *chartView() { return control<ChartView>("picGraph"); }

    SettingsRecord Saved() const
    {
        std::ifstream in(folder.path() / kSettingsFileName, std::ios::binary);
        SettingsBytes bytes{};
        in.read(reinterpret_cast<char *>(bytes.data()), bytes.size());
        return DecodeSettings(bytes);
    }

    ScopedToday today{kToday};
    TempFolder folder;
    RecordingPlotSurface chart;
    std::unique_ptr<frmMain> window;
};

// Clicks a scroll bar's arrow: for a spin button the upper arrow adds one.
inline void ClickArrow(QScrollBar *bar, bool upperOrRight)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    // The top arrow of a vertical bar and the left arrow of a horizontal one step down.
    const bool vertical = bar->orientation() == Qt::Vertical;
    const bool subLine = vertical ? upperOrRight : !upperOrRight;
    const QRect arrow = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &option, subLine ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

inline DateSerial Day(int year, int month, int day) { return *SerialFromParts(year, month, day); }

// The texts of the context menu that the key opens on the widget; the menu is closed again.
inline QStringList MenuOpenedByKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList actions;
    QTimer::singleShot(0, [&actions] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                actions << action->text();
            menu->close();
        }
    });
    QTest::keyClick(widget, key, modifiers);
    return actions;
}

inline QString Text(QWidget *field) { return static_cast<QLineEdit *>(field)->text(); }

}  // namespace ondrix::testing
