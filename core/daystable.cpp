// SPDX-License-Identifier: MIT
#include "core/daystable.h"

#include "core/biorhythm.h"

namespace ondrix {

namespace {

// Quotes a field only for Csv and only when it holds a comma, quote, CR or LF, doubling each quote
// inside, so a"b becomes "a""b".
std::string Field(const std::string &text, DaysFormat format)
{
    if (format == DaysFormat::Tabs || text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

// Each row is built in full before the crucialOnly test. With crucialOnly the vector can be
// shorter than days, or empty.
std::vector<DayRow> DaysTable(DateSerial birthDate, DateSerial first, int days, bool crucialOnly, bool moreCycles)
{
    std::vector<DayRow> rows;
    for (int i = 0; i < days; ++i) {
        // AddToDate gives nothing past 31 December 9999. The loop then stops rather than skipping,
        // so later days are never tried.
        const auto day = AddToDate(first, DateUnit::Day, i);
        if (!day)
            break;
        const std::int32_t n = DayNumber(birthDate, *day);
        DayRow row;
        row.date = *day;
        for (std::size_t c = 0; c < kCycles.size(); ++c)
            row.cycles[c] = PercentValue(n, kCycles[c]);
        // With moreCycles, the further cycles' crucial days also fill this text, so crucialOnly
        // keeps those days too.
        for (const BiorhythmCycle *cycle : CrucialCycles(n, moreCycles))
            row.crucial += (row.crucial.empty() ? "" : ", ") + std::string(cycle->Name);
        row.average = AverageValue(n);
        for (std::size_t c = 0; c < kFurtherCycles.size(); ++c)
            row.further[c] = PercentValue(n, kFurtherCycles[c]);
        if (!crucialOnly || !row.crucial.empty())
            rows.push_back(row);
    }
    return rows;
}

std::string DaysText(const std::vector<DayRow> &rows, bool moreCycles, DaysFormat format)
{
    // Csv takes CRLF line ends as well as commas; Tabs takes a bare LF.
    const std::string separator = format == DaysFormat::Csv ? "," : "\t";
    const std::string end = format == DaysFormat::Csv ? "\r\n" : "\n";
    std::string out = "Date" + separator + "Physical" + separator + "Emotional" + separator + "Intellectual" +
                      separator + "Average";
    if (moreCycles)
        for (const BiorhythmCycle &cycle : kFurtherCycles)
            out += separator + std::string(cycle.Name);
    out += separator + "Crucial" + end;
    for (const DayRow &row : rows) {
        // The legend's order is emotional, physical, intellectual; the columns put physical first.
        out += IsoDate(row.date) + separator + std::to_string(row.cycles[1]) + separator + std::to_string(row.cycles[0]) +
               separator + std::to_string(row.cycles[2]) + separator + std::to_string(row.average);
        if (moreCycles)
            for (long value : row.further)
                out += separator + std::to_string(value);
        // The crucial list joins names with ", ", so in Csv it gets quoted, as in "Physical,
        // Intellectual".
        out += separator + Field(row.crucial, format) + end;
    }
    return out;
}

}  // namespace ondrix
