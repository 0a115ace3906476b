// SPDX-License-Identifier: MIT
// The chart as drawn: on the recording surface for its geometry, on the raster one for pixels.
#include <QtTest>
#include <algorithm>
#include <set>

#include "ui/widgets/widgetcolors.h"
#include "core/biorhythm.h"
#include "ui/chart/drawgraph.h"
#include "ui/chart/painterplotsurface.h"
#include "recordingplotsurface.h"
#include "testapplication.h"
#include "ui/widgets/fonts.h"

using namespace ondrix;
using Stroke = RecordingPlotSurface::Stroke;

namespace {

// Builds the state every test starts from. Only the two dates and the default colours are set;
// people, the compared person and the rest keep AppState's defaults until a test overrides them.
AppState State(DateSerial birth, DateSerial current)
{
    AppState state;
    state.BirthDate = birth;
    state.CurrentDate = current;
    state.Colors = kDefaultColors;
    return state;
}

// A stroke is kept only if colour, width and style all match. copy_if keeps the recording order,
// so curve[i] below is the i-th matching segment drawn.
std::vector<Stroke> StrokesIn(const RecordingPlotSurface &s, ColorRef color, int width, DrawStyle style)
{
    std::vector<Stroke> found;
    std::copy_if(s.strokes.begin(), s.strokes.end(), std::back_inserter(found), [&](const Stroke &k) {
        return k.color == color && k.width == width && k.style == style;
    });
    return found;
}

// Matches only a stroke drawn exactly from `from` to `to`. A stroke recorded the other way round
// does not count, and the coordinates are compared with float equality.
bool Has(const std::vector<Stroke> &strokes, PlotPoint from, PlotPoint to)
{
    return std::any_of(strokes.begin(), strokes.end(), [&](const Stroke &k) { return k.from == from && k.to == to; });
}

// Ruler day numbers are told apart from the caption by font size 6 alone; the caption is drawn at
// 9.75 or 10. Labels come back in the order they were printed.
std::vector<std::string> RulerLabels(const RecordingPlotSurface &s)
{
    std::vector<std::string> labels;
    for (const auto &t : s.texts)
        if (t.fontSize == 6)
            labels.push_back(t.text);
    return labels;
}

}  // namespace

// The recording-surface tests check geometry in chart units, 35 wide by 30 high. The
// PainterPlotSurface tests check the same drawing as pixels.
class ChartTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any slot, so every test below has the application set up.
    void initTestCase() { testing::SetUpTestApplication(); }

    void curvesFollowTheCycles()
    {
        // The current date is day 100 of life, so the legend below reads the values of day 100.
        const AppState state = State(29152, 29152 + 100);
        RecordingPlotSurface s;
        const LegendTexts legend = DrawGraph(s, state, {});
        QCOMPARE(s.erased.size(), size_t{1});
        QCOMPARE(s.erased[0].color, kDefaultColors[kBackground]);
        QCOMPARE(s.ScaleWidth(), 35.f);
        QCOMPARE(s.ScaleHeight(), 30.f);
        for (const auto &cycle : kCycles) {
            const auto curve = StrokesIn(s, kDefaultColors[static_cast<std::size_t>(cycle.ColorSlot)], 2, DrawStyle::Solid);
            // There are 33 segments, one per day from −16 to +16 around the current day. Segment j
            // ends at x = 18 + j, so j = −16 ends at x = 2 and j = 16 ends at x = 34. The first
            // segment starts at x = 1 with day 100 − 17 = 83.
            QCOMPARE(curve.size(), size_t{33});
            QCOMPARE(curve.front().from.x, 1.f);
            QCOMPARE(curve.front().from.y, float(ChartY(100 - 17, cycle)));
            for (int j = -16; j <= 16; ++j) {
                const Stroke &segment = curve[static_cast<std::size_t>(j + 16)];
                QCOMPARE(segment.to.x, float(18 + j));
                QCOMPARE(segment.to.y, float(ChartY(100 + j, cycle)));
                // The segments form one unbroken polyline: each starts where the previous one
                // ended.
                if (j > -16)
                    QCOMPARE(segment.from, curve[static_cast<std::size_t>(j + 15)].to);
            }
        }
        // The legend order is emotional, physical, intellectual, then the average. This is fixed
        // here, whatever order kCycles lists the cycles in.
        QCOMPARE(legend[0], LegendText(100, kEmotional));
        QCOMPARE(legend[1], LegendText(100, kPhysical));
        QCOMPARE(legend[2], LegendText(100, kIntellectual));
        QCOMPARE(legend[3], AverageText(100));
        // Everything else lies on top of the curves.
        QCOMPARE(s.strokes[0].width, 2);
        QCOMPARE(s.strokes[99].width, 1);
        // Drawing leaves the surface's line style back at Solid.
        QCOMPARE(s.Style(), DrawStyle::Solid);
    }

    void axesTodayLineAndRulers()
    {
        // With the current day 15 January 2001, the columns run from 30 December to 31 January.
        const AppState state = State(29152, *SerialFromParts(2001, 1, 15));
        RecordingPlotSurface s;
        DrawGraph(s, state, {});
        const auto axes = StrokesIn(s, kDefaultColors[kAxes], 1, DrawStyle::Solid);
        // The vertical axis runs at x = 1 from y = 2 to 28. The horizontal one runs along the
        // middle line y = 15, from x = 1 to 34.
        QVERIFY(Has(axes, {1, 2}, {1, 28}));
        QVERIFY(Has(axes, {1, 15}, {34, 15}));
        // With the rulers the today line leaves a gap for the labels.
        const auto dotted = StrokesIn(s, kDefaultColors[kAxes], 1, DrawStyle::Dotted);
        QCOMPARE(dotted.size(), size_t{2 + 33});  // axes and ruler share white by default
        // The today line at x = 18 stops at y = 15 and resumes at 17, leaving two units where the
        // labels hang below the middle line.
        QVERIFY(Has(dotted, {18, 0}, {18, 15}));
        QVERIFY(Has(dotted, {18, 17}, {18, 30}));
        // Each tick rises one unit from the middle line, one per column from x = 2 to 34, matching
        // the 33 labels.
        for (int x = 2; x <= 34; ++x)
            QVERIFY(Has(dotted, {float(x), 15}, {float(x), 14}));
        const auto labels = RulerLabels(s);
        QCOMPARE(labels.size(), size_t{33});
        QCOMPARE(labels.front(), std::string("30"));  // 15 January less 16 days
        QCOMPARE(labels[16], std::string("15"));       // x = 18 is the current day
        QCOMPARE(labels.back(), std::string("31"));
        // Labels are centred on their ticks, with their top on the middle line.
        const auto &mid = std::find_if(s.texts.begin(), s.texts.end(), [](auto &t) { return t.fontSize == 6; })[16];
        // Each label is centred on its tick. This one's half width is 2 × 0.5 × 0.6 / 2 = 0.3, so
        // its left edge is at 17.7.
        QCOMPARE(mid.topLeft.x, 18 - 2 * 0.5f * 0.6f / 2);
        QCOMPARE(mid.topLeft.y, 15.f);
        QCOMPARE(mid.color, kDefaultColors[kRuler]);
    }

    void monthEndRunOfLabels()
    {
        // On 16 January the last column is day +16, that is 32 January, which the ruler shows as 1
        // February.
        const AppState state = State(29152, *SerialFromParts(2001, 1, 16));
        RecordingPlotSurface s;
        DrawGraph(s, state, {});
        const auto labels = RulerLabels(s);
        const std::vector<std::string> tail(labels.end() - 5, labels.end());
        QCOMPARE(tail, (std::vector<std::string>{"28", "29", "30", "31", "1"}));
        QCOMPARE(labels[16], std::string("16"));
    }

    void withoutRulersTheTodayLineIsWhole()
    {
        // The first three flags switch the curves and the fourth the rulers, as
        // switchesRemoveOnlyTheirCurve and this test bear out.
        const AppState state = State(29152, 30000);
        RecordingPlotSurface s;
        DrawGraph(s, state, {true, true, true, false});
        const auto dotted = StrokesIn(s, kDefaultColors[kAxes], 1, DrawStyle::Dotted);
        // With no labels to avoid, the today line is a single dotted stroke over the full height,
        // 0 to 30.
        QCOMPARE(dotted.size(), size_t{1});
        QVERIFY(Has(dotted, {18, 0}, {18, 30}));
        QVERIFY(RulerLabels(s).empty());
        // The caption keeps the surface's font size, 9.75 until rulers were drawn.
        QCOMPARE(s.texts.size(), size_t{1});
        QCOMPARE(s.texts[0].fontSize, 9.75f);
    }

    void captionAtTheBottomRightInWhite()
    {
        // On the birth date the caption is the birth date itself. With the background set to
        // white, the caption is still white: its colour does not follow the background.
        AppState state = State(29152, 29152);
        state.Colors[kBackground] = kWhite;
        RecordingPlotSurface s;
        DrawGraph(s, state, {});
        const auto &caption = s.texts.back();
        QCOMPARE(caption.text, std::string("Wednesday, Oct 24 1979"));
        QCOMPARE(caption.color, kWhite);
        // With rulers drawn, the caption is at size 10, against 9.75 when they are switched off.
        QCOMPARE(caption.fontSize, 10.f);
        // The caption is right-aligned one unit in from the edge. "Wednesday, Oct 24 1979" is 22
        // characters at 0.5 units each, so x = 35 − 11 − 1 = 23. The top is 1.4 units above the
        // bottom, at y = 28.6.
        QCOMPARE(caption.topLeft.x, 35 - 22 * 0.5f - 1);
        QCOMPARE(caption.topLeft.y, 30 - 1.4f);
    }

    // While comparing, the caption is a key: a solid sample of each drawn curve's colour and the
    // shown person's name, a dashed one and the other's, then the date, all within the chart.
    // Without a comparison nothing of it is drawn.
    void comparisonKeySaysWhoseCurveIsWhose()
    {
        AppState state = State(29152, 29152 + 100);
        state.People = {{"Anna", 29152}, {"Ben", 30000}};
        RecordingPlotSurface plain;
        DrawGraph(plain, state, {});
        // Without a comparison, the single caption joins the shown person's name and the date. Day
        // 29152 + 100 is 1 February 1980.
        QCOMPARE(plain.texts.back().text, std::string("Anna \u2014 Friday, Feb 1 1980"));

        state.ComparedPerson = state.People[1];
        RecordingPlotSurface s;
        // With physical switched off, the key's samples can only be emotional and intellectual.
        DrawGraph(s, state, {true, false, true, true});  // physical switched off
        const std::size_t n = s.texts.size();
        QVERIFY(n >= 3);
        QCOMPARE(s.texts[n - 3].text, std::string("Anna"));
        QCOMPARE(s.texts[n - 2].text, std::string("Ben"));
        QCOMPARE(s.texts[n - 1].text, std::string(" \u2014 Friday, Feb 1 1980"));
        for (std::size_t i = n - 3; i < n; ++i) {
            QCOMPARE(s.texts[i].color, kWhite);
            QVERIFY(s.texts[i].topLeft.x >= 0);
            QCOMPARE(s.texts[i].topLeft.y, s.texts[n - 1].topLeft.y);
        }
        QVERIFY(s.texts[n - 3].topLeft.x < s.texts[n - 2].topLeft.x);
        // The samples: short level strokes in the drawn curves' colours, solid before Anna's name
        // and dashed before Ben's.
        for (const DrawStyle style : {DrawStyle::Solid, DrawStyle::Dashed}) {
            // A sample is a level width-2 stroke that ends within the two units before its name
            // and lies below the caption's top.
            const float nameX = s.texts[style == DrawStyle::Solid ? n - 3 : n - 2].topLeft.x;
            std::vector<ColorRef> colors;
            for (const Stroke &k : s.strokes)
                if (k.style == style && k.width == 2 && k.from.y == k.to.y && k.to.x <= nameX && k.to.x > nameX - 2
                    && k.from.y > s.texts[n - 1].topLeft.y)
                    colors.push_back(k.color);
            // The samples come in cycle order, emotional then intellectual, for each of the two
            // styles.
            QCOMPARE(colors, (std::vector<ColorRef>{kDefaultColors[kEmotionalSlot], kDefaultColors[kIntellectualSlot]}));
        }
        // The rest of the drawing is the plain one's, with the other's curves dashed.
        RecordingPlotSurface again;
        state.ComparedPerson.reset();
        DrawGraph(again, state, {true, false, true, true});
        // Comparing adds the other person's two drawn curves as dashed segments, 2 × 33. It also
        // adds two samples in each of the two styles, 2 × 2.
        QCOMPARE(s.strokes.size(), again.strokes.size() + 2 * 33 + 2 * 2);
    }

    // A long name is cut to fit the chart, the date always whole; a short one beside it stays whole.
    void longNamesAreCutToTheChart()
    {
        AppState state = State(29152, 29152 + 100);
        // A name of 100 W's is far wider than the chart's 35 units.
        state.People = {{std::string(100, 'W'), 29152}, {"Ben", 30000}};
        const std::string date = " \u2014 Friday, Feb 1 1980";
        RecordingPlotSurface plain;
        DrawGraph(plain, state, {});
        const auto &caption = plain.texts.back();
        QVERIFY(caption.topLeft.x >= 0);
        QVERIFY(caption.text.starts_with("WWW"));
        // The ellipsis marks where the name was cut, and the whole date follows it.
        QVERIFY(caption.text.ends_with("\u2026" + date));

        state.ComparedPerson = state.People[1];
        RecordingPlotSurface s;
        DrawGraph(s, state, {});
        const std::size_t n = s.texts.size();
        QVERIFY(s.texts[n - 3].text.starts_with("WWW") && s.texts[n - 3].text.ends_with("\u2026"));
        QCOMPARE(s.texts[n - 2].text, std::string("Ben"));
        QCOMPARE(s.texts[n - 1].text, date);
        QVERIFY(s.texts[n - 3].topLeft.x >= 0);
        // The font size is set to the date's so that TextWidth measures the date as it was drawn.
        // The date must then end within the chart's width.
        s.SetFontSize(s.texts[n - 1].fontSize);
        QVERIFY(s.texts[n - 1].topLeft.x + s.TextWidth(date) <= s.ScaleWidth());
    }

    // Unnamed, a person is called by the birth date, so that the two are still told apart.
    void comparisonOfUnnamedDates()
    {
        AppState state = State(29152, 29152 + 100);
        // With no People, the shown person is unnamed too. Both people are named by their birth
        // dates in ISO form.
        state.ComparedPerson = Person{"", 36586};
        QCOMPARE(ChartPeopleLabel(state), std::string("1979-10-24 & 2000-03-01"));
        RecordingPlotSurface s;
        DrawGraph(s, state, {});
        QCOMPARE(s.texts[s.texts.size() - 3].text, std::string("1979-10-24"));
        QCOMPARE(s.texts[s.texts.size() - 2].text, std::string("2000-03-01"));
        state.ComparedPerson.reset();
        // Without a comparison there is no people label at all.
        QCOMPARE(ChartPeopleLabel(state), std::string());
    }

    void switchesRemoveOnlyTheirCurve()
    {
        const AppState state = State(29152, 30000);
        RecordingPlotSurface all, none;
        const LegendTexts full = DrawGraph(all, state, {});
        const LegendTexts bare = DrawGraph(none, state, {false, false, false, true});
        // The legend texts do not depend on which curves are switched on.
        QCOMPARE(full, bare);
        // Switching all three curves off removes exactly their 3 × 33 = 99 segments and nothing
        // else.
        QCOMPARE(all.strokes.size(), none.strokes.size() + 99);
        RecordingPlotSurface noPhysical;
        DrawGraph(noPhysical, state, {true, false, true, true});
        QVERIFY(StrokesIn(noPhysical, kDefaultColors[kPhysicalSlot], 2, DrawStyle::Solid).empty());
        QCOMPARE(StrokesIn(noPhysical, kDefaultColors[kEmotionalSlot], 2, DrawStyle::Solid).size(), size_t{33});
    }

    void onTheBirthDateAllCurvesMeetTheMiddle()
    {
        // On day 0 of life every cycle is at zero, so the middle column's segment, curve[16] for j
        // = 0, ends on the middle line y = 15.
        const AppState state = State(29152, 29152);
        RecordingPlotSurface s;
        DrawGraph(s, state, {});
        for (const auto &cycle : kCycles) {
            const auto curve = StrokesIn(s, kDefaultColors[static_cast<std::size_t>(cycle.ColorSlot)], 2, DrawStyle::Solid);
            QCOMPARE(curve[16].to, (PlotPoint{18, 15}));
        }
    }

    void nearTheEndsOfTheCalendarColumnsWithoutDateHaveNoLabel()
    {
        RecordingPlotSurface s;
        // On the calendar's last date the 16 columns after it have no date and get no label: 16
        // before plus today gives 17. At kFirstDate + 3 the count is 3 + 1 + 16 = 20, not 37, so
        // redrawing s replaces its earlier record.
        DrawGraph(s, State(29152, kLastDate), {});
        auto labels = RulerLabels(s);
        QCOMPARE(labels.size(), size_t{17});
        QCOMPARE(labels.back(), std::string("31"));
        DrawGraph(s, State(29152, kFirstDate + 3), {});
        labels = RulerLabels(s);
        QCOMPARE(labels.size(), size_t{17 + 3});
        QCOMPARE(labels.front(), std::string("1"));
    }

    void rasterSurfacePaintsTheChart()
    {
        AppState state = State(29152, 30000);
        // ColorRef keeps red in its low byte, so 0x200000 shows in the image as blue 0x20.
        state.Colors[kBackground] = 0x200000;  // dark blue, away from every curve colour
        PainterPlotSurface surface(QSize(416, 221), 1.0, MakeFont({"MS Serif", 9.75}));
        DrawGraph(surface, state, {});
        const QImage image = surface.Image();
        QCOMPARE(image.size(), QSize(416, 221));
        QCOMPARE(image.pixelColor(5, 5), QColor(0, 0, 0x20));  // background
        // Alpha is masked off so that only the RGB values are collected.
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y) & 0xFFFFFF);
        // Each of yellow, green, red and white, written as QRgb 0xRRGGBB, must appear somewhere in
        // the image.
        for (QRgb want : {0xFFFF00u, 0x00FF00u, 0xFF0000u, 0xFFFFFFu})
            QVERIFY2(colours.count(want), qPrintable(QString::number(want, 16)));
        // The vertical axis at x = 1 unit and the horizontal one at y = 15 units.
        const int axisX = qRound(1 * 416 / 35.0), axisY = qRound(15 * 221 / 30.0);
        bool vertical = false, horizontal = false;
        for (int dx = -1; dx <= 1; ++dx)
            vertical |= image.pixelColor(axisX + dx, qRound(24 * 221 / 30.0)) == Qt::white;
        for (int dy = -1; dy <= 1; ++dy)
            horizontal |= image.pixelColor(qRound(30 * 416 / 35.0), axisY + dy) == Qt::white;
        QVERIFY(vertical);
        QVERIFY(horizontal);

        // A new drawing erases the old one, even in the same colour.
        state.Colors[kEmotionalSlot] = 0x200000;
        state.Colors[kPhysicalSlot] = 0x200000;
        state.Colors[kIntellectualSlot] = 0x200000;
        DrawGraph(surface, state, {});
        const QImage again = surface.Image();
        bool anyYellow = false;
        for (int y = 0; y < again.height(); ++y)
            for (int x = 0; x < again.width(); ++x)
                anyYellow |= (again.pixel(x, y) & 0xFFFFFF) == 0xFFFF00u;
        QVERIFY(!anyYellow);
    }

    void rasterTicksStayDottedBetweenTheirLabels()
    {
        AppState state = State(29152, 30000);
        state.Colors[kBackground] = 0x000000;
        // As a ColorRef, 0x0000FF is red in the image.
        state.Colors[kRuler] = 0x0000FF;  // red, apart from the white axes
        PainterPlotSurface surface(QSize(416, 221), 1.0, MakeFont({"MS Serif", 9.75}));
        // With all curves off, only the axes, the ruler and the caption are drawn, so every red
        // pixel belongs to the ruler.
        DrawGraph(surface, state, {false, false, false, true});
        const QImage image = surface.Image();
        // Every tick after the first follows a label; each must still be dotted, not solid.
        for (int x = 3; x <= 34; ++x) {
            // Rows 104 to 109 lie between the 14- and 15-unit lines. Scanning three columns gives
            // 18 pixels, and a dotted tick must colour some but at most 5 of them.
            const int column = int(x * 416 / 35.0);
            int red = 0;
            for (int y = int(14 * 221 / 30.0) + 1; y < int(15 * 221 / 30.0); ++y)
                for (int dx = -1; dx <= 1; ++dx)
                    red += image.pixelColor(column + dx, y) == QColor(255, 0, 0);
            QVERIFY2(red > 0 && red < 6, qPrintable(QStringLiteral("tick %1: %2 red pixels").arg(x).arg(red)));
        }
    }

    // Texts are laid out once and kept; what they paint and measure must not change for it, at
    // any pixel ratio, for a text seen the first time or again after the store was emptied.
    void rasterTextIsPaintedAndMeasuredAsThePainterDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("points");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("day number") << QStringLiteral("31") << 6.0f << 1.0;
        QTest::newRow("caption") << QStringLiteral("Saturday, December 12, 2026") << 10.0f << 1.0;
        QTest::newRow("caption 2x") << QStringLiteral("Saturday, December 12, 2026") << 10.0f << 2.0;
        QTest::newRow("Greek caption") << QStringLiteral("Σάββατο, 12 Δεκεμβρίου 2026") << 10.0f << 1.0;
    }

    void rasterTextIsPaintedAndMeasuredAsThePainterDoes()
    {
        QFETCH(QString, text);
        QFETCH(float, points);
        QFETCH(qreal, ratio);
        const QSize size(416, 221);
        const QPointF at(20.3, 40.7);
        QFont font = MakeFont({"MS Serif", 9.75});
        // The expected image is drawn with a plain QPainter at the same point. The baseline is
        // moved down by the ascent because the surface places text by its top-left corner.
        QImage expected(size * ratio, QImage::Format_RGB32);
        expected.setDevicePixelRatio(ratio);
        expected.fill(Qt::black);
        font.setPointSizeF(points);
        // The metrics are tied to the image, so the font resolution matches the pixel ratio being
        // tested.
        const QFontMetricsF metrics(font, &expected);
        {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
        }

        PainterPlotSurface surface(size, ratio, MakeFont({"MS Serif", 9.75}));
        const std::string utf8 = text.toStdString();
        // Colours, size and position are set afresh on each call because Print draws at the
        // current X and Y.
        auto paint = [&] {
            surface.SetBackColor(0x000000);
            surface.SetFontSize(points);
            surface.SetForeColor(0xFFFFFF);
            surface.SetCurrentX(float(at.x()));
            surface.SetCurrentY(float(at.y()));
            surface.Print(utf8);
            return surface.Image();
        };
        QCOMPARE(paint(), expected);
        QCOMPARE(surface.TextWidth(utf8), float(metrics.horizontalAdvance(text)));
        // After this many other texts, the second paint and measurement have to produce the same
        // results for a text laid out again.
        for (int day = 1; day <= 100; ++day)  // more texts than are kept
            surface.TextWidth(std::to_string(day));
        QCOMPARE(paint(), expected);
        QCOMPARE(surface.TextWidth(utf8), float(metrics.horizontalAdvance(text)));
    }

    void rasterSurfaceIsSharpAtHigherPixelRatios()
    {
        // A ratio of 2 doubles the pixel size to 832 × 442, while the device-independent size
        // stays 416 × 221.
        PainterPlotSurface surface(QSize(416, 221), 2.0, MakeFont({"MS Serif", 9.75}));
        DrawGraph(surface, State(29152, 30000), {});
        QCOMPARE(surface.Image().size(), QSize(832, 442));
        QCOMPARE(surface.Image().devicePixelRatio(), 2.0);
        QCOMPARE(surface.Image().deviceIndependentSize(), QSizeF(416, 221));
    }
};

QTEST_MAIN(ChartTest)
#include "test_chart.moc"
