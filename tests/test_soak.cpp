// SPDX-License-Identifier: MIT
// Random use of the real window: many seeded actions, with the window's promises checked
// after every one. ONDRIX_SOAK_ACTIONS sets how many; ONDRIX_SOAK_SEED replays a run.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QtTest>

#include "ui/widgets/colorslider.h"
#include "ui/widgets/datefield.h"
#include "ui/widgets/spinbutton.h"
#include "ui/chart/painterplotsurface.h"
#include "windowharness.h"

using namespace ondrix;
using namespace ondrix::testing;

namespace {

// Upper bound for a date field by its 1-based index: 12 for field 1, 31 for field 2, and 3000 for
// any other. Broken() uses it as the highest number a field's text may hold; field 3 stops at
// 3000, as the end-of-test comment says of the year field.
int FieldLimit(int index) { return index == 1 ? 12 : index == 2 ? 31 : 3000; }

// Drives the harness window with seeded random actions (Act) and checks its promises afterwards
// (Broken), so one seed repeats the same run.
class Soak {
public:
    // Keeps a reference to the harness, which must outlive the Soak. A 64-bit generator built from
    // the same seed gives the same action sequence.
    Soak(WindowHarness &h, quint64 seed) : h_(h), rng_(seed) {}

    void Act()
    {
        // Pick(14) gives 0 to 13. Cases 3–4 and 9–10 share a body, so arrow clicks on spins and
        // colour-button clicks each come up twice as often as the other actions.
        switch (Pick(14)) {
        case 0:
            ClickTab(Pick(3));
            break;
        case 1: {
            QPushButton *steps[] = {h_.control<QPushButton>("cmdDayBack"), h_.control<QPushButton>("cmdDayForth"), h_.control<QPushButton>("cmdMonthBack"), h_.control<QPushButton>("cmdMonthForth"),
                                    h_.control<QPushButton>("cmdYearBack"), h_.control<QPushButton>("cmdYearForth"), h_.control<QPushButton>("cmdReset")};
            // Pages are 1-based, so page 2 is tab index 1; see OnPage.
            OnPage(2);
            QTest::mouseClick(steps[Pick(7)], Qt::LeftButton);
            break;
        }
        case 2: {
            QCheckBox *boxes[] = {h_.control<QCheckBox>("chkEmotional"), h_.control<QCheckBox>("chkPhysical"), h_.control<QCheckBox>("chkIntellectual"), h_.control<QCheckBox>("chkRulers")};
            OnPage(2);
            QCheckBox *box = boxes[Pick(4)];
            // Clicks 6 px in from the left edge at half height, instead of QTest's default of the
            // widget centre.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            break;
        }
        case 3:
        case 4:
            OnPage(1);
            ClickArrow(Spin(), Pick(2) == 0);
            break;
        case 5: {
            OnPage(1);
            SpinButton *spin = Spin();
            // Imitates a drag: while the slider is held down, each setSliderPosition counts as a
            // move, and setSliderDown(false) releases it.
            spin->setSliderDown(true);
            for (int moves = 1 + Pick(4); moves > 0; --moves)
                spin->setSliderPosition(spin->minimum() + Pick(spin->maximum() - spin->minimum() + 1));
            spin->setSliderDown(false);
            break;
        }
        case 6:
            OnPage(1);
            ClickArrow(h_.control<ColorSlider>("hsbColor", 1 + Pick(3)), Pick(2) == 0);
            break;
        case 7: {
            OnPage(1);
            ColorSlider *slider = h_.control<ColorSlider>("hsbColor", 1 + Pick(3));
            slider->setSliderDown(true);
            for (int moves = 1 + Pick(6); moves > 0; --moves)
                slider->setSliderPosition(Pick(256));
            slider->setSliderDown(false);
            break;
        }
        case 8:
            OnPage(1);
            h_.control<ColorSlider>("hsbColor", 1 + Pick(3))->triggerAction(Pick(2) ? QAbstractSlider::SliderPageStepAdd
                                                           : QAbstractSlider::SliderPageStepSub);
            break;
        case 9:
        case 10:
            OnPage(1);
            // The six colour buttons, 1 to 6, match the six colour slots checked in Broken().
            QTest::mouseClick(h_.control<QPushButton>("optColor", 1 + Pick(6)), Qt::LeftButton);
            break;
        case 11:
            OnPage(1);
            QTest::mouseClick(h_.control<QPushButton>("cmdSystemDate"), Qt::LeftButton);
            break;
        case 12:
            OnPage(1);
            // The condition's Pick runs before the chosen branch's Pick(3), so the draws keep a
            // fixed order and a seed replays exactly.
            QTest::mouseClick(Pick(2) ? h_.control<DateField>("txtDate", 1 + Pick(3)) : h_.control<DateField>("txtBirthdate", 1 + Pick(3)), Qt::LeftButton);
            break;
        case 13: {
            OnPage(1);
            // The cast gives both branches of ?: a common QWidget* type.
            QWidget *target = Pick(2) ? static_cast<QWidget *>(Spin()) : h_.control<ColorSlider>("hsbColor", 1 + Pick(3));
            target->setFocus();
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
            // The key goes to a spin or colour slider after it takes focus; the test makes the
            // window active first.
            QTest::keyClick(target, keys[Pick(4)]);
            break;
        }
        }
    }

    // Empty when every promise holds, else what broke.
    QString Broken() const
    {
        const AppState &state = WindowProbe::State(*h_.window);
        int visible = 0;
        // Counts the visible Frame widgets; exactly one may show, and it must be the state's
        // ActivePage.
        for (int k = 1; k <= 3; ++k)
            visible += h_.control("Frame", k)->isVisible();
        if (visible != 1 || !h_.control("Frame", state.ActivePage)->isVisible())
            return QStringLiteral("frames: %1 visible, page %2").arg(visible).arg(state.ActivePage);
        // For each field index 1–3, checks the birth-date and date groups. The text must parse as
        // a number in 1..FieldLimit(i) and equal both the spin's ShownValue and the accepted part
        // in the state.
        for (int i = 1; i <= 3; ++i) {
            const int at = i;
            const std::pair<DateField *, SpinButton *> pairs[] = {
                {h_.control<DateField>("txtBirthdate", i), h_.control<SpinButton>("vscBirthdate", i)},
                {h_.control<DateField>("txtDate", i), h_.control<SpinButton>("vscDate", i)}};
            // Indexed by the same 1-based field number as the controls, in the same order as
            // pairs: birth first, then date.
            const DateFieldValues *accepted[] = {&state.BirthParts, &state.DateParts};
            for (int group = 0; group < 2; ++group) {
                bool number = false;
                const int value = pairs[group].first->text().toInt(&number);
                // Empty or non-digit text sets number to false; text "13" in field 1 fails because
                // 13 > 12.
                if (!number || value < 1 || value > FieldLimit(i) || value != pairs[group].second->ShownValue() ||
                    value != (*accepted[group])[at])
                    return QStringLiteral("field %1 of group %2: text %3, spin %4, accepted %5")
                        .arg(i).arg(group).arg(pairs[group].first->text())
                        .arg(pairs[group].second->ShownValue()).arg((*accepted[group])[at]);
            }
        }
        // Each of slots 1–6 must hold a 24-bit value, 0 to 0xFFFFFF.
        for (int slot = 1; slot <= 6; ++slot)
            if (state.Colors[slot] < 0 || state.Colors[slot] > 0xFFFFFF)
                return QStringLiteral("colour slot %1 holds %2").arg(slot).arg(state.Colors[slot]);
        if (!IsSupportedDate(state.BirthDate) || !IsSupportedDate(state.CurrentDate))
            return QStringLiteral("dates %1 and %2").arg(state.BirthDate).arg(state.CurrentDate);
        return {};
    }

private:
    // bounded(n) returns 0..n-1, so n must be positive.
    int Pick(int n) { return static_cast<int>(rng_.bounded(static_cast<quint32>(n))); }

    SpinButton *Spin()
    {
        return Pick(2) ? h_.control<SpinButton>("vscDate", 1 + Pick(3)) : h_.control<SpinButton>("vscBirthdate", 1 + Pick(3));
    }

    void ClickTab(int index)
    {
        QTabBar *tabs = h_.tabs()->tabBar();
        // Clicks the centre of the tab with this 0-based index.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // A user can only reach a control on the page that is shown.
    void OnPage(int page)
    {
        if (h_.state().ActivePage != page)
            ClickTab(page - 1);
    }

    WindowHarness &h_;
    QRandomGenerator64 rng_;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    void randomUseKeepsEveryPromise()
    {
        // Unset gives 100000 actions. Text that is not a number gives 0 from
        // qEnvironmentVariableIntValue, so no actions run.
        const int actions = qEnvironmentVariableIsSet("ONDRIX_SOAK_ACTIONS")
                                ? qEnvironmentVariableIntValue("ONDRIX_SOAK_ACTIONS")
                                : 100000;
        // Unset draws a fresh seed. Unparsable text makes toULongLong return 0.
        const quint64 seed = qEnvironmentVariableIsSet("ONDRIX_SOAK_SEED")
                                 ? qEnvironmentVariable("ONDRIX_SOAK_SEED").toULongLong()
                                 : QRandomGenerator::global()->generate64();
        // Logged before any action, so even a crashing run can be replayed.
        qInfo("seed %llu (replay with ONDRIX_SOAK_SEED=%llu), %d actions", seed, seed, actions);

        WindowHarness h;
        WindowProbe::SetSurface(h.graph(), &h.chartView()->Surface());  // the real picture
        // Makes the window active so setFocus and key clicks in Act reach their widgets.
        QApplication::setActiveWindow(&h.w());
        Soak soak(h, seed);
        for (int i = 0; i < actions; ++i) {
            soak.Act();
            // Checked after every action, so a failure names the first action that broke along
            // with its seed.
            const QString broken = soak.Broken();
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3").arg(seed).arg(i).arg(broken)));
        }

        // The snapshot is taken before close(), so the fresh window is compared with what this one
        // held when it closed.
        const AppState before = h.state();
        h.w().close();

        // A fresh start shows the same dates and colours. The year field ends at 3000, so a
        // chart moved beyond it comes back in that year, on the month's last day at most.
        frmMain again(h.folder.path(), h.folder.path());
        // The second window draws onto the harness's chart instead of the real surface.
        WindowProbe::SetSurface(WindowProbe::Graph(again), &h.chart);
        // Form_Load runs before the state is read, so the compared values are the ones loaded from
        // the folder.
        again.Form_Load();
        QCOMPARE(WindowProbe::State(again).BirthDate, before.BirthDate);
        QCOMPARE(WindowProbe::State(again).Colors, before.Colors);
        QCOMPARE(WindowProbe::State(again).CurrentDate, WithinFieldYears(before.CurrentDate));
    }
};

// QTEST_MAIN builds a full QApplication, which the real window and mouse clicks need.
QTEST_MAIN(SoakTest)
#include "test_soak.moc"
