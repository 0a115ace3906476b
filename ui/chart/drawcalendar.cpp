// SPDX-License-Identifier: MIT
#include "ui/chart/drawcalendar.h"

#include <algorithm>
#include <cmath>

#include "ui/chart/fittedtext.h"

namespace ondrix {

namespace {

// Bands of the page, as shares of the surface's height.
constexpr float kPadShare = 0.015f, kTitleShare = 0.08f, kHeadShare = 0.045f, kKeyShare = 0.07f;
// A year: four months across, three down, each with its name and weekday letters over six weeks.
constexpr int kYearColumns = 4, kYearRows = 3, kYearWeeks = 6;
// The gap between month blocks is a share of the page's width, used both across and down; the name
// and weekday bands are shares of a block's height, and the six weeks share what those bands
// leave.
constexpr float kYearGapShare = 0.02f, kYearNameShare = 0.15f, kYearHeadShare = 0.1f;
// The surface's units are the screen's pixels, 96 to the inch; fonts are given in points.
constexpr float kPointsPerUnit = 0.75f;
// How far the days of the neighbouring months fade toward the background.
constexpr float kDimmed = 0.6f;
// The year's diverging scale: cool below zero, warm above, the background at zero.
constexpr ColorRef kLowTint = ComposeColor(0x21, 0x66, 0xAC);
constexpr ColorRef kHighTint = ComposeColor(0xE0, 0x82, 0x14);

// The bars and rings go in the letters' order.
constexpr const std::array<std::size_t, 3> &kLetterOrder = kCalendarCycleOrder;

// Each colour is masked to its low 24 bits before it is split, so only the three channels are
// mixed. Share 0 gives from and share 1 gives to, and each channel is rounded: red 0x20 toward
// 0x80 at 0.5 gives 0x50.
ColorRef Blend(ColorRef from, ColorRef to, float share)
{
    const Channels a = SplitColor(from & 0xFFFFFF), b = SplitColor(to & 0xFFFFFF);
    const auto mix = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return ComposeColor(mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue));
}

// Points for a text about units high; in half points, so that resizing reuses the laid-out texts.
float FontFor(float units) { return std::max(4.0f, std::round(units * kPointsPerUnit * 2) / 2); }

// Print draws at the surface's current point, so the colour and both coordinates are set first.
// Callers treat (x, y) as the text's top left and centre a text by subtracting half its measured
// width or height.
void Text(PlotSurface &surface, float x, float y, const std::string &text, ColorRef color)
{
    surface.SetForeColor(color);
    surface.SetCurrentX(x);
    surface.SetCurrentY(y);
    surface.Print(text);
}

// Draws the box's four sides, each pulled in by inset; a negative inset, as the year's cursor
// uses, lies just outside the box. Width and style stay as the caller set them.
void Outline(PlotSurface &surface, const PlotBox &box, float inset, ColorRef color)
{
    const float l = box.left + inset, t = box.top + inset, r = box.left + box.width - inset, b = box.top + box.height - inset;
    surface.Line(l, t, r, t, color);
    surface.Line(r, t, r, b, color);
    surface.Line(r, b, l, b, color);
    surface.Line(l, b, l, t, color);
}

// A crucial cycle's letter in a ring of its colour.
void Ring(PlotSurface &surface, float cx, float cy, float radius, const BiorhythmCycle &cycle, ColorRef color)
{
    // Width and style are set here so that a dotted outline drawn earlier cannot reach the ring.
    // The letter's font is about 1.4 radii high: radius 10 gives FontFor(14) = 10.5 points, and
    // the letter is centred on the ring's middle.
    surface.SetDrawWidth(2);
    surface.SetDrawStyle(DrawStyle::Solid);
    surface.Ellipse(cx, cy, radius, radius, color);
    surface.SetFontSize(FontFor(radius * 1.4f));
    const std::string letter(1, cycle.Name.front());
    Text(surface, cx - surface.TextWidth(letter) / 2, cy - surface.TextHeight(letter) / 2, letter, color);
}

// The page's bands in surface units: pad is the margin on every side, the title runs from pad to
// titleBottom, and the days lie between titleBottom and keyTop.
struct Page {
    float width, height, pad, titleBottom, keyTop;
};

Page PageOf(float width, float height, bool key)
{
    // The margin is a share of the shorter side, so it stays the same size on every edge. For 1000
    // by 600: pad = 9 and titleBottom = 57; keyTop is 549 with a key and 591 without.
    const float pad = kPadShare * std::min(width, height);
    return {width, height, pad, pad + kTitleShare * height, height - pad - (key ? kKeyShare * height : 0)};
}

void DrawTitle(PlotSurface &surface, const Page &page, const CalendarLook &look)
{
    const ColorRef ink = look.colors[kAxes];
    surface.SetFontSize(FontFor(kTitleShare * page.height * 0.6f));
    Text(surface, page.pad, page.pad, look.title, ink);
    if (look.person.empty())
        return;
    // The person's line starts two pads after the title's end and is right-aligned. It is cut to
    // the width that remains, in a smaller font, and set a quarter of the title band lower.
    const float titleEnd = page.pad + surface.TextWidth(look.title) + 2 * page.pad;
    surface.SetFontSize(FontFor(kTitleShare * page.height * 0.35f));
    const std::string person = FittedText(surface, look.person, page.width - page.pad - titleEnd);
    Text(surface, page.width - page.pad - surface.TextWidth(person), page.pad + kTitleShare * page.height * 0.25f,
         person, ink);
}

// A year's month 0..11 with its name and weekday letters.
PlotBox YearBlock(const Page &page, int month)
{
    // One gap fewer than there are columns or rows is taken out before dividing. Month 5, for
    // instance, lands in column 1 and row 1.
    const float gap = kYearGapShare * page.width;
    const float width = (page.width - 2 * page.pad - gap * (kYearColumns - 1)) / kYearColumns;
    const float height = (page.keyTop - page.titleBottom - gap * (kYearRows - 1)) / kYearRows;
    return {page.pad + (width + gap) * static_cast<float>(month % kYearColumns),
            page.titleBottom + (height + gap) * static_cast<float>(month / kYearColumns), width, height};
}

// Only a key note makes a key; cycle names without a note draw none, and the days then take the
// key's band.
bool HasKey(const CalendarLook &look) { return !look.keyNote.empty(); }

void DrawMonthKey(PlotSurface &surface, const Page &page, const CalendarLook &look)
{
    // The rings have a radius of a quarter of the key band and sit on its middle. Each entry moves
    // x past its ring, its name and a gap of 2.5 radii, and the note starts one radius back into
    // that last gap.
    const float band = page.height - page.pad - page.keyTop;
    const float radius = band * 0.25f, cy = page.keyTop + band * 0.5f;
    const ColorRef ink = look.colors[kAxes];
    float x = page.pad + radius;
    for (std::size_t c : kLetterOrder) {
        Ring(surface, x, cy, radius, kCycles[c], look.colors[kCycles[c].ColorSlot]);
        surface.SetFontSize(FontFor(band * 0.35f));
        const std::string &name = look.cycleNames[c];
        Text(surface, x + radius * 1.6f, cy - surface.TextHeight(name) / 2, name, ink);
        x += radius * 1.6f + surface.TextWidth(name) + radius * 2.5f;
    }
    Text(surface, x - radius, cy - surface.TextHeight(look.keyNote) / 2, look.keyNote, ink);
}

// A day cell's colours. The cycle entries follow kCycles' index, not the letters' order.
struct CellInks {
    ColorRef background, ink, rule;
    std::array<ColorRef, 3> cycles;
};

CellInks InksOf(const CalendarLook &look, bool inMonth)
{
    const ColorRef background = look.colors[kBackground];
    // A month's own days keep full colour; neighbouring months' days move 60 % toward the
    // background. The rule starts half faded and fades to 0.8 outside the month.
    const float fade = inMonth ? 0 : kDimmed;
    CellInks inks{background, Blend(look.colors[kAxes], background, fade),
                  Blend(look.colors[kRuler], background, 0.5f + fade / 2), {}};
    for (std::size_t c = 0; c < kCycles.size(); ++c)
        inks.cycles[c] = Blend(look.colors[kCycles[c].ColorSlot], background, fade);
    return inks;
}

void DrawMonthCell(PlotSurface &surface, const PlotBox &box, const CalendarDay &day, const CalendarLook &look)
{
    const CellInks inks = InksOf(look, day.inMonth);
    const float x = box.left, y = box.top, w = box.width, h = box.height;

    // The day's number, on a block of the ink's colour today.
    const std::string number = std::to_string(day.day);
    // The number's font is a fifth of the cell's height. Today's block reaches 3 % of the cell's
    // width beyond the text on each side, and the number is drawn over it in the background's
    // colour.
    surface.SetFontSize(FontFor(h * 0.2f));
    const float nx = x + w * 0.06f, ny = y + h * 0.04f;
    // today is optional, so a look without it marks no cell.
    const bool today = look.today == day.date;
    if (today)
        surface.FillBox(nx - w * 0.03f, ny, nx + surface.TextWidth(number) + w * 0.03f, ny + surface.TextHeight(number),
                        inks.ink);
    Text(surface, nx, ny, number, today ? inks.background : inks.ink);

    // The average at the top right.
    const std::string average = std::to_string(day.average) + " %";
    // The average is measured in its own font before it is placed, so it always ends at 94 % of
    // the cell's width whatever its digits.
    surface.SetFontSize(FontFor(h * 0.14f));
    Text(surface, x + w * 0.94f - surface.TextWidth(average), ny + h * 0.03f, average, inks.ink);

    // The three values as bars from a middle line: up for high, down for low.
    const float barsLeft = x + w * 0.08f, barsRight = x + w * 0.52f;
    // The zero line lies at 64 % of the cell's height, and ±100 reaches 26 % of the height from
    // it. In a cell 100 high, a value of 50 rises to y + 51 and -50 falls to y + 77.
    const float middle = y + h * 0.64f, half = h * 0.26f;
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(DrawStyle::Solid);
    surface.Line(barsLeft, middle, barsRight, middle, inks.rule);
    // Each bar gets a third of the bar area, starts 0.15 of its slot in, and is 0.7 of the slot
    // wide.
    const float slot = (barsRight - barsLeft) / 3;
    for (std::size_t k = 0; k < kLetterOrder.size(); ++k) {
        const std::size_t c = kLetterOrder[k];
        const float left = barsLeft + slot * (static_cast<float>(k) + 0.15f);
        const float top = middle - half * static_cast<float>(day.cycles[c]) / 100;
        // A zero value would be a box of no height, so nothing is filled.
        if (day.cycles[c] != 0)
            surface.FillBox(left, middle, left + slot * 0.7f, top, inks.cycles[c]);
    }

    // The crucial cycles' letters in rings, one under another. Three (the birthday) in a flat
    // cell would run past its foot: they shrink to fit between the average and the foot.
    const int rings = static_cast<int>(std::count(day.crucial.begin(), day.crucial.end(), true));
    constexpr float kRingStep = 2.35f;  // from one ring's centre to the next, in radii
    const float spans = 2 + kRingStep * static_cast<float>(std::max(rings - 1, 0));  // the stack's height, in radii
    float radius = std::min(h * 0.11f, w * 0.12f);
    float cy = y + h * 0.42f;
    // The stack fits when its foot, one radius below the last centre, stays within 96 % of the
    // height. Otherwise spans radii fill 30 % to 96 %. For three rings spans is 6.7; in a cell 100
    // by 200, radius 11 would reach 104.7, so it becomes 66 / 6.7 ≈ 9.85 and cy = y + 39.85.
    if (cy - y + radius * (spans - 1) > h * 0.96f) {
        radius = std::min(radius, h * (0.96f - 0.30f) / spans);
        cy = y + h * 0.30f + radius;
    }
    // The rings sit at 76 % of the cell's width in the letters' order, and only a crucial cycle
    // moves the next ring down.
    for (std::size_t c : kLetterOrder)
        if (day.crucial[c]) {
            Ring(surface, x + w * 0.76f, cy, radius, kCycles[c], inks.cycles[c]);
            cy += radius * kRingStep;
        }

    // The chart's date dotted round, the cursor solid within it.
    if (look.chartDate == day.date) {
        // Dotted at inset 2 and solid at inset 5, so a day that is both the chart's date and the
        // cursor shows both.
        surface.SetDrawWidth(2);
        surface.SetDrawStyle(DrawStyle::Dotted);
        Outline(surface, box, 2, look.colors[kAxes]);
    }
    if (look.cursor == day.date) {
        surface.SetDrawWidth(3);
        surface.SetDrawStyle(DrawStyle::Solid);
        Outline(surface, box, 5, look.colors[kAxes]);
    }
    // The surface is left solid whichever outlines were drawn.
    surface.SetDrawStyle(DrawStyle::Solid);
}

}  // namespace

ColorRef AverageTint(long average, ColorRef background)
{
    // The magnitude is capped at 100 and goes at most 85 % of the way to the tint. An average of
    // 40 blends 0.34 toward the warm tint, -150 blends 0.85 toward the cool one, and 0 gives the
    // background itself.
    const float share = 0.85f * static_cast<float>(std::min(std::labs(average), 100L)) / 100;
    return Blend(background, average < 0 ? kLowTint : kHighTint, share);
}

PlotBox MonthCellBox(float scaleWidth, float scaleHeight, const CalendarMonth &month, bool key, int cell)
{
    const Page page = PageOf(scaleWidth, scaleHeight, key);
    const float top = page.titleBottom + kHeadShare * scaleHeight;
    // Seven equal columns fill the width inside the pads. The rows share the height from below the
    // weekday band down to keyTop, with at least one row, so a month of no weeks divides by one.
    // Cell 9 is column 2, row 1.
    const float width = (scaleWidth - 2 * page.pad) / 7;
    const float height = (page.keyTop - top) / static_cast<float>(std::max(1, month.Weeks()));
    return {page.pad + width * static_cast<float>(cell % 7), top + height * static_cast<float>(cell / 7), width, height};
}

PlotBox YearCellBox(float scaleWidth, float scaleHeight, bool key, int month, int cell)
{
    const PlotBox block = YearBlock(PageOf(scaleWidth, scaleHeight, key), month);
    // The grid starts below the name and weekday bands, a quarter of the block. It always has six
    // rows, whatever the month's week count, so all twelve grids share one cell size.
    const float gridTop = block.top + block.height * (kYearNameShare + kYearHeadShare);
    const float width = block.width / 7, height = (block.top + block.height - gridTop) / kYearWeeks;
    return {block.left + width * static_cast<float>(cell % 7), gridTop + height * static_cast<float>(cell / 7), width, height};
}

void DrawCalendarMonth(PlotSurface &surface, const CalendarMonth &month, const CalendarLook &look)
{
    const float width = surface.ScaleWidth(), height = surface.ScaleHeight();
    const bool key = HasKey(look);
    const Page page = PageOf(width, height, key);
    surface.SetBackColor(look.colors[kBackground]);
    DrawTitle(surface, page, look);

    // Cell 0 gives the grid's origin and cell size, which the weekday heads and the rules reuse.
    const PlotBox first = MonthCellBox(width, height, month, key, 0);
    surface.SetFontSize(FontFor(kHeadShare * height * 0.55f));
    for (int column = 0; column < 7; ++column) {
        const std::string &head = look.weekdayHeads[static_cast<std::size_t>(column)];
        const float centre = first.left + first.width * (static_cast<float>(column) + 0.5f);
        Text(surface, centre - surface.TextWidth(head) / 2, page.titleBottom + kHeadShare * height * 0.15f, head,
             look.colors[kAxes]);
    }

    // The grid's rules, then each day over them.
    const ColorRef rule = Blend(look.colors[kRuler], look.colors[kBackground], 0.5f);
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(DrawStyle::Solid);
    const float right = first.left + 7 * first.width, bottom = first.top + static_cast<float>(month.Weeks()) * first.height;
    // One rule more than there are rows and columns closes the grid on both sides.
    for (int row = 0; row <= month.Weeks(); ++row)
        surface.Line(first.left, first.top + first.height * static_cast<float>(row), right,
                     first.top + first.height * static_cast<float>(row), rule);
    for (int column = 0; column <= 7; ++column)
        surface.Line(first.left + first.width * static_cast<float>(column), first.top,
                     first.left + first.width * static_cast<float>(column), bottom, rule);
    // Cells are seven to a row, as MonthCellBox lays them out; an empty cell keeps only the rules.
    for (std::size_t i = 0; i < month.cells.size(); ++i)
        if (month.cells[i])
            DrawMonthCell(surface, MonthCellBox(width, height, month, key, static_cast<int>(i)), *month.cells[i], look);

    // The key is drawn last, in the band that PageOf left below keyTop.
    if (key)
        DrawMonthKey(surface, page, look);
}

void DrawCalendarYear(PlotSurface &surface, const std::array<CalendarMonth, 12> &months, const CalendarLook &look)
{
    const float width = surface.ScaleWidth(), height = surface.ScaleHeight();
    const bool key = HasKey(look);
    const Page page = PageOf(width, height, key);
    const ColorRef background = look.colors[kBackground], ink = look.colors[kAxes];
    surface.SetBackColor(background);
    DrawTitle(surface, page, look);

    for (int m = 0; m < 12; ++m) {
        const CalendarMonth &month = months[static_cast<std::size_t>(m)];
        const PlotBox block = YearBlock(page, m);
        // Cell 0 places the month's name and weekday heads over the grid's columns.
        const PlotBox first = YearCellBox(width, height, key, m, 0);
        const float blockTop = block.top, blockHeight = block.height;
        surface.SetFontSize(FontFor(blockHeight * kYearNameShare * 0.6f));
        Text(surface, first.left, blockTop, look.monthNames[static_cast<std::size_t>(m)], ink);
        surface.SetFontSize(FontFor(blockHeight * kYearHeadShare * 0.6f));
        for (int column = 0; column < 7; ++column) {
            const std::string &head = look.weekdayHeads[static_cast<std::size_t>(column)];
            Text(surface, first.left + first.width * (static_cast<float>(column) + 0.5f) - surface.TextWidth(head) / 2,
                 blockTop + blockHeight * kYearNameShare, head, ink);
        }
        // The numbers' font is set once a month, since every cell in the year has the same size.
        surface.SetFontSize(FontFor(first.height * 0.45f));
        for (std::size_t i = 0; i < month.cells.size(); ++i) {
            const auto &day = month.cells[i];
            // Only a month's own days are drawn, so a day never appears in two blocks.
            if (!day || !day->inMonth)
                continue;
            const PlotBox box = YearCellBox(width, height, key, m, static_cast<int>(i));
            // Each mark has its own inset: the fill 6 % of the shorter side in, the crucial
            // outline one unit inside the fill's edge, the chart's date on the box's edge, and the
            // cursor one unit outside it, so all of them can show together.
            const float inset = std::min(box.width, box.height) * 0.06f;
            // Today is a block of ink with its number cut out of it.
            const bool today = look.today == day->date;
            surface.FillBox(box.left + inset, box.top + inset, box.left + box.width - inset, box.top + box.height - inset,
                            today ? ink : AverageTint(day->average, background));
            const std::string number = std::to_string(day->day);
            Text(surface, box.left + (box.width - surface.TextWidth(number)) / 2,
                 box.top + (box.height - surface.TextHeight(number)) / 2, number, today ? background : ink);
            if (day->AnyCrucial()) {
                surface.SetDrawWidth(2);
                Outline(surface, box, inset + 1, ink);
            }
            if (look.chartDate == day->date) {
                surface.SetDrawWidth(2);
                surface.SetDrawStyle(DrawStyle::Dotted);
                Outline(surface, box, 0, ink);
                surface.SetDrawStyle(DrawStyle::Solid);
            }
            if (look.cursor == day->date) {
                surface.SetDrawWidth(3);
                Outline(surface, box, -1, ink);
            }
        }
    }

    if (!key)
        return;
    // The key: the scale from low through zero to high, and the crucial days' outline.
    const float band = page.height - page.pad - page.keyTop, side = band * 0.5f, top = page.keyTop + band * 0.25f;
    surface.SetFontSize(FontFor(band * 0.35f));
    float x = page.pad;
    // Five samples from -100 to 100. Each moves x past its square, its label and the gaps.
    for (long value : {-100L, -50L, 0L, 50L, 100L}) {
        surface.FillBox(x, top, x + side, top + side, AverageTint(value, background));
        const std::string label = std::to_string(value) + " %";
        Text(surface, x + side * 1.2f, top + (side - surface.TextHeight(label)) / 2, label, ink);
        x += side * 1.6f + surface.TextWidth(label);
    }
    surface.SetDrawWidth(2);
    // An empty square outlined like a crucial day, followed by the note.
    Outline(surface, {x, top, side, side}, 0, ink);
    Text(surface, x + side * 1.4f, top + (side - surface.TextHeight(look.keyNote)) / 2, look.keyNote, ink);
}

}  // namespace ondrix
