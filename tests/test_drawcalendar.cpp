// SPDX-License-Identifier: MIT
// The calendar as drawn on the recording surface: each day in its cell with its bars, rings and
// marks; and on the raster surface, the new filled boxes and rings where they were asked for.
#include <QtTest>
#include <algorithm>

#include "core/calendarmonth.h"
#include "recordingplotsurface.h"
#include "testapplication.h"
#include "ui/chart/drawcalendar.h"
#include "ui/chart/drawgraph.h"
#include "ui/chart/painterplotsurface.h"
#include "ui/chart/qcolor.h"
#include "ui/widgets/fonts.h"

using namespace ondrix;

namespace {

constexpr float kWidth = 1000, kHeight = 680;
const DateSerial kBirth = *SerialFromParts(1979, 10, 24);

bool Inside(const PlotBox &box, PlotPoint p)
{
    return p.x >= box.left - 0.01f && p.x <= box.left + box.width + 0.01f && p.y >= box.top - 0.01f &&
           p.y <= box.top + box.height + 0.01f;
}

CalendarLook Look()
{
    CalendarLook look;
    look.colors = kDefaultColors;
    look.title = "March 2024";
    look.weekdayHeads = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    look.cycleNames = {"Emotional", "Physical", "Intellectual"};
    return look;
}

const RecordingPlotSurface::Text *NumberIn(const RecordingPlotSurface &s, const PlotBox &box, int day)
{
    for (const auto &t : s.texts)
        if (t.text == std::to_string(day) && Inside(box, t.topLeft))
            return &t;
    return nullptr;
}

}  // namespace

class DrawCalendarTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::SetUpTestApplication(); }

    void daysStandInTheirCells_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstWeekday");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::newRow("March 2024 from Monday") << 2024 << 3 << 1 << kWidth << kHeight;
        QTest::newRow("March 2024 from Sunday, six weeks") << 2024 << 3 << 7 << kWidth << kHeight;
        QTest::newRow("leap February") << 2024 << 2 << 1 << kWidth << kHeight;
        QTest::newRow("four-week February") << 2021 << 2 << 1 << kWidth << kHeight;
        QTest::newRow("January 100") << 100 << 1 << 1 << kWidth << kHeight;
        QTest::newRow("December 9999") << 9999 << 12 << 4 << kWidth << kHeight;
        // The birthday, crucial in all three cycles, in cells as wide and as flat as a window's.
        QTest::newRow("the birthday, wide cells") << 1979 << 10 << 1 << 740.0f << 330.0f;
        QTest::newRow("the birthday, narrow cells") << 1979 << 10 << 1 << 400.0f << 600.0f;
    }

    // Each day's number, bars and rings lie in its cell: bars in the cycles' colours, up for high
    // and down for low, as tall as the value; a ring and a letter of its colour for each crucial cycle.
    void daysStandInTheirCells()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstWeekday);
        QFETCH(float, width);
        QFETCH(float, height);
        const auto grid = CalendarMonthOf(kBirth, year, month, firstWeekday);
        QVERIFY(grid);
        RecordingPlotSurface s(width, height);
        DrawCalendarMonth(s, *grid, Look());
        int rings = 0;
        for (std::size_t i = 0; i < grid->cells.size(); ++i) {
            const auto &day = grid->cells[i];
            if (!day)
                continue;
            const PlotBox box = MonthCellBox(width, height, *grid, false, static_cast<int>(i));
            const QString where = QString::fromStdString(IsoDate(day->date));
            QVERIFY2(NumberIn(s, box, day->day), qPrintable(where));
            float unit = 0;  // bar height per percent, the same for every bar of the calendar
            for (std::size_t c = 0; c < 3; ++c) {
                const ColorRef color = day->inMonth ? kDefaultColors[kCycles[c].ColorSlot] : 0;
                std::vector<RecordingPlotSurface::Fill> bars;
                for (const auto &f : s.fills)
                    if (Inside(box, f.corner) && Inside(box, f.opposite) && (!day->inMonth || f.color == color) &&
                        f.color != kDefaultColors[kBackground])
                        bars.push_back(f);
                if (!day->inMonth)
                    continue;
                QCOMPARE(bars.size(), day->cycles[c] == 0 ? 0u : 1u);
                if (bars.empty())
                    continue;
                const float rise = bars[0].corner.y - bars[0].opposite.y;  // positive when the bar goes up
                QVERIFY2((rise > 0) == (day->cycles[c] > 0), qPrintable(where));
                const float perPercent = rise / static_cast<float>(day->cycles[c]);
                if (unit == 0)
                    unit = perPercent;
                QVERIFY2(std::abs(perPercent - unit) < 0.01f, qPrintable(where));
                std::size_t ringsOfCycle = 0;
                for (const auto &e : s.ellipses)
                    ringsOfCycle += Inside(box, e.center) && e.color == color ? 1 : 0;
                QCOMPARE(ringsOfCycle, 0u);  // a bar and a ring never together
            }
            for (std::size_t c = 0; c < 3; ++c) {
                if (!day->inMonth || !day->crucial[c])
                    continue;
                const ColorRef color = kDefaultColors[kCycles[c].ColorSlot];
                const auto ring = std::find_if(s.ellipses.begin(), s.ellipses.end(), [&](const auto &e) {
                    return Inside(box, e.center) && e.color == color && e.radiusX == e.radiusY;
                });
                QVERIFY2(ring != s.ellipses.end(), qPrintable(where));
                QVERIFY2(Inside(box, {ring->center.x - ring->radiusX, ring->center.y - ring->radiusY}) &&
                             Inside(box, {ring->center.x + ring->radiusX, ring->center.y + ring->radiusY}),
                         qPrintable(where + QStringLiteral(": a ring runs out of its day")));
                const std::string letter(1, kCycles[c].Name.front());
                QVERIFY2(std::any_of(s.texts.begin(), s.texts.end(), [&](const auto &t) {
                             return t.text == letter && t.color == color && Inside(box, t.topLeft);
                         }),
                         qPrintable(where));
                ++rings;
            }
        }
        // No ring beyond the crucial cycles, the neighbouring months' dimmed ones included.
        int marks = 0;
        for (const auto &day : grid->cells)
            for (bool c : day ? day->crucial : std::array<bool, 3>{})
                marks += c ? 1 : 0;
        QCOMPARE(static_cast<int>(s.ellipses.size()), marks);
        QVERIFY(rings > 0);
    }

    // Outside days fade toward the background; today's number is cut out of a block of ink; the
    // chart's date is dotted round and the cursor drawn round thicker.
    void marksOfTheDays()
    {
        const auto grid = CalendarMonthOf(kBirth, 2024, 3, 1);  // Feb 26..29 lead, from Monday
        CalendarLook look = Look();
        look.today = *SerialFromParts(2024, 3, 13);
        look.chartDate = *SerialFromParts(2024, 3, 20);
        look.cursor = *SerialFromParts(2024, 3, 21);
        RecordingPlotSurface s(kWidth, kHeight);
        DrawCalendarMonth(s, *grid, look);
        const ColorRef ink = kDefaultColors[kAxes], background = kDefaultColors[kBackground];
        const auto boxOf = [&](int day) { return MonthCellBox(kWidth, kHeight, *grid, false, grid->CellOf(day)); };
        const auto *outside = NumberIn(s, MonthCellBox(kWidth, kHeight, *grid, false, 0), 26);
        QVERIFY(outside);
        QVERIFY(outside->color != ink && outside->color != background);
        QCOMPARE(NumberIn(s, boxOf(12), 12)->color, ink);
        QCOMPARE(NumberIn(s, boxOf(13), 13)->color, background);
        QVERIFY(std::any_of(s.fills.begin(), s.fills.end(), [&](const auto &f) {
            return f.color == ink && Inside(boxOf(13), f.corner) && Inside(boxOf(13), f.opposite);
        }));
        const auto strokesIn = [&](int day, int width, DrawStyle style) {
            return std::count_if(s.strokes.begin(), s.strokes.end(), [&](const auto &k) {
                return k.width == width && k.style == style && k.color == ink && Inside(boxOf(day), k.from) &&
                       Inside(boxOf(day), k.to);
            });
        };
        QCOMPARE(strokesIn(20, 2, DrawStyle::Dotted), 4);
        QCOMPARE(strokesIn(21, 3, DrawStyle::Solid), 4);
        QCOMPARE(strokesIn(12, 3, DrawStyle::Solid) + strokesIn(12, 2, DrawStyle::Dotted), 0);
    }

    // The key names the three cycles beside their rings, in the letters' order.
    void keyOfTheMarks()
    {
        const auto grid = CalendarMonthOf(kBirth, 2024, 3, 1);
        CalendarLook look = Look();
        look.keyNote = "in a ring: a crucial day";
        RecordingPlotSurface s(kWidth, kHeight);
        DrawCalendarMonth(s, *grid, look);
        const float keyTop = MonthCellBox(kWidth, kHeight, *grid, true, static_cast<int>(grid->cells.size()) - 1).top +
                             MonthCellBox(kWidth, kHeight, *grid, true, 0).height;
        std::string letters, names;
        for (const auto &t : s.texts)
            if (t.topLeft.y >= keyTop) {
                if (t.text.size() == 1)
                    letters += t.text;
                else
                    names += t.text + ";";
            }
        QCOMPARE(letters, std::string("PEI"));
        QCOMPARE(names, std::string("Physical;Emotional;Intellectual;in a ring: a crucial day;"));
    }

    // Whose calendar stands beside the title, on the page: a name too long for the space left is
    // cut with an ellipsis; a short one is drawn whole.
    void personLineStaysBesideTheTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << QStringLiteral("Anna") << true;
        QTest::newRow("a hundred characters") << QString(100, QLatin1Char('W')) << false;
        QTest::newRow("a hundred two-byte characters") << QString(100, QChar(0x0416)) << false;
    }

    void personLineStaysBesideTheTitle()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        const auto grid = CalendarMonthOf(kBirth, 2024, 3, 1);
        CalendarLook look = Look();
        look.person = name.toStdString() + ", born Wednesday, Oct 24 1979";
        // A narrow page, so that the recording surface's letters run out of room.
        constexpr float kNarrow = 100;
        RecordingPlotSurface s(kNarrow, kHeight);
        DrawCalendarMonth(s, *grid, look);
        const auto title = std::find_if(s.texts.begin(), s.texts.end(), [&](const auto &t) { return t.text == look.title; });
        const auto person = std::find_if(s.texts.begin(), s.texts.end(), [](const auto &t) { return t.text.find(", born") != std::string::npos
                                                                                                    || t.text.find("\u2026") != std::string::npos; });
        QVERIFY(title != s.texts.end() && person != s.texts.end());
        s.SetFontSize(title->fontSize);
        const float titleEnd = title->topLeft.x + s.TextWidth(title->text);
        s.SetFontSize(person->fontSize);
        QVERIFY(person->topLeft.x > titleEnd);
        QVERIFY(person->topLeft.x + s.TextWidth(person->text) <= kNarrow);
        QCOMPARE(person->text == look.person, whole);
        if (!whole) {
            QVERIFY(person->text.rfind("\u2026") == person->text.size() - 3);
            // No character cut in two: the text reads back as the same bytes.
            QVERIFY(QString::fromUtf8(person->text.data(), qsizetype(person->text.size())).toUtf8().toStdString() == person->text);
        }
    }

    // A year: every day a box tinted by its average, crucial days outlined.
    void yearTintsAndOutlines()
    {
        const auto months = CalendarYearOf(kBirth, 2024, 7);
        QVERIFY(months);
        RecordingPlotSurface s(kWidth, kHeight);
        DrawCalendarYear(s, *months, Look());
        const ColorRef background = kDefaultColors[kBackground];
        int days = 0, outlined = 0, crucial = 0;
        for (int m = 0; m < 12; ++m) {
            const CalendarMonth &month = (*months)[static_cast<std::size_t>(m)];
            for (std::size_t i = 0; i < month.cells.size(); ++i) {
                const auto &day = month.cells[i];
                if (!day || !day->inMonth)
                    continue;
                ++days;
                const PlotBox box = YearCellBox(kWidth, kHeight, false, m, static_cast<int>(i));
                const QString where = QString::fromStdString(IsoDate(day->date));
                QVERIFY2(std::any_of(s.fills.begin(), s.fills.end(), [&](const auto &f) {
                             return f.color == AverageTint(day->average, background) && Inside(box, f.corner) &&
                                    Inside(box, f.opposite);
                         }),
                         qPrintable(where));
                QVERIFY2(NumberIn(s, box, day->day), qPrintable(where));
                const auto sides = std::count_if(s.strokes.begin(), s.strokes.end(), [&](const auto &k) {
                    return k.width == 2 && k.style == DrawStyle::Solid && Inside(box, k.from) && Inside(box, k.to);
                });
                outlined += sides == 4 ? 1 : 0;
                crucial += day->AnyCrucial() ? 1 : 0;
                QVERIFY2(sides == (day->AnyCrucial() ? 4 : 0), qPrintable(where));
            }
        }
        QCOMPARE(days, 366);
        QCOMPARE(outlined, crucial);
    }

    // The diverging scale: the background at 0 %, further from it the further from 0 %, and the
    // two sides apart.
    void tintIsDiverging()
    {
        const ColorRef background = 0x000000;
        QCOMPARE(AverageTint(0, background), background);
        const auto distance = [&](long average) {
            const Channels c = SplitColor(AverageTint(average, background));
            return c.red + c.green + c.blue;
        };
        for (long a = 0; a < 100; a += 10) {
            QVERIFY(distance(a + 10) > distance(a));
            QVERIFY(distance(-a - 10) > distance(-a));
        }
        const Channels high = SplitColor(AverageTint(100, background)), low = SplitColor(AverageTint(-100, background));
        QVERIFY(high.red > high.blue);
        QVERIFY(low.blue > low.red);
        QCOMPARE(AverageTint(250, background), AverageTint(100, background));
    }

    // The chart needs neither of the new operations.
    void chartUsesNoBoxesOrRings()
    {
        AppState state;
        state.BirthDate = kBirth;
        state.CurrentDate = kBirth + 8000;
        state.Colors = kDefaultColors;
        RecordingPlotSurface s;
        DrawGraph(s, state, {});
        QVERIFY(!s.strokes.empty());
        QVERIFY(s.fills.empty());
        QVERIFY(s.ellipses.empty());
    }

    // On the raster surface: a box fills exactly its pixels, a ring is round in its colour, and a
    // line drawn after either keeps its own smoothing.
    void paintedBoxesAndRings()
    {
        PainterPlotSurface surface(QSize(100, 50), 1, MakeFont(kChartFont));
        surface.SetBackColor(0x000000);
        surface.FillBox(10, 10, 20, 30, 0x0000FF);  // red
        surface.SetDrawWidth(2);
        surface.Ellipse(60, 25, 15, 15, 0x00FF00);  // green
        surface.SetDrawWidth(1);
        surface.Line(0, 45, 100, 45, 0xFFFFFF);
        const QImage image = surface.Image();
        QCOMPARE(image.pixelColor(10, 10), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(19, 29), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(20, 29), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(19, 30), QColor(0, 0, 0));
        QVERIFY(image.pixelColor(75, 25).green() > 100);
        QVERIFY(image.pixelColor(45, 25).green() > 100);
        QVERIFY(image.pixelColor(60, 10).green() > 100);
        QCOMPARE(image.pixelColor(60, 25), QColor(0, 0, 0));
        // A thin line stays crisp: one full row, nothing above or below.
        QCOMPARE(image.pixelColor(50, 45), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(50, 44), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(50, 46), QColor(0, 0, 0));
    }
};

QTEST_MAIN(DrawCalendarTest)
#include "test_drawcalendar.moc"
