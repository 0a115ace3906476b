// SPDX-License-Identifier: MIT
#include "ui/days/daysmodel.h"

#include <QDate>
#include <QLocale>
#include <string_view>
#include <utility>

#include "ui/widgets/datenames.h"

namespace ondrix {

namespace {

// The columns in order; the further cycles' three only with more cycles.
enum DaysColumn { kDateColumn, kPhysicalColumn, kEmotionalColumn, kIntellectualColumn, kAverageColumn, kIntuitiveColumn, kAestheticColumn, kSpiritualColumn, kCrucialColumn };

// Maps a view section to its column. Without more cycles there are six sections, and section 5 is
// the Crucial column: ColumnAt(5, false) gives kCrucialColumn. With more cycles, sections 0 to 8
// map one to one.
DaysColumn ColumnAt(int section, bool moreCycles)
{
    if (!moreCycles && section >= kIntuitiveColumn)
        return kCrucialColumn;
    return static_cast<DaysColumn>(section);
}

// With the chart's minus sign (U+2212), which a screen reader reads as "minus", not as a dash.
QString Percent(long value)
{
    // Formats the magnitude with the locale's digit grouping and adds the sign separately, so -42
    // shows as "−42 %" and 0 as "0 %".
    const QString number = QLocale().toString(static_cast<qlonglong>(value < 0 ? -value : value));
    return (value < 0 ? QString(QChar(0x2212)) : QString()) + number + QStringLiteral(" %");
}

// The columns whose cycles can be crucial, in their order, with the cycle's name as the model
// below the window gives it.
constexpr std::pair<DaysColumn, std::string_view> kCrucialColumns[] = {
    {kPhysicalColumn, "Physical"}, {kEmotionalColumn, "Emotional"}, {kIntellectualColumn, "Intellectual"},
    {kIntuitiveColumn, "Intuitive"}, {kAestheticColumn, "Aesthetic"}, {kSpiritualColumn, "Spiritual"}};

}  // namespace

DaysModel::DaysModel(QObject *parent) : QAbstractTableModel(parent) {}

void DaysModel::SetRows(std::vector<DayRow> rows, bool moreCycles)
{
    // The whole model is reset rather than rows inserted, because the column count can change
    // along with the rows.
    beginResetModel();
    rows_ = std::move(rows);
    moreCycles_ = moreCycles;
    endResetModel();
}

int DaysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DaysModel::columnCount(const QModelIndex &parent) const
{
    // The column count is 9 with the further cycles and 6 without them; a child index has no
    // columns.
    return parent.isValid() ? 0 : moreCycles_ ? 9 : 6;
}

QVariant DaysModel::data(const QModelIndex &index, int role) const
{
    // An index past the rows, which is possible after SetRows shrinks them, returns an empty
    // value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DayRow &row = rows_[static_cast<std::size_t>(index.row())];
    const DaysColumn column = ColumnAt(index.column(), moreCycles_);
    // Date and Crucial are text and align left; the percentages align right. PrintTo reads this
    // role to align the printed cells.
    if (role == Qt::TextAlignmentRole)
        return column == kDateColumn || column == kCrucialColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case kDateColumn:
        // With the weekday, as the chart's caption gives it.
        return QLocale().toString(QDate(YearOf(row.date), MonthOf(row.date), DayOf(row.date)),
                                  QStringLiteral("ddd ") + FourDigitYears(QLocale().dateFormat(QLocale::ShortFormat)));
    // The cycles array holds emotional at 0, physical at 1 and intellectual at 2, which is not the
    // column order.
    case kPhysicalColumn: return Percent(row.cycles[1]);
    case kEmotionalColumn: return Percent(row.cycles[0]);
    case kIntellectualColumn: return Percent(row.cycles[2]);
    case kAverageColumn: return Percent(row.average);
    // The further array holds intuitive, aesthetic and spiritual at 0 to 2.
    case kIntuitiveColumn: return Percent(row.further[0]);
    case kAestheticColumn: return Percent(row.further[1]);
    case kSpiritualColumn: return Percent(row.further[2]);
    case kCrucialColumn: return CrucialText(row.crucial);
    }
    return {};
}

// The names are split on ", " and matched against the fixed English list. For example,
// "Intellectual, Physical" becomes "Physical, Intellectual" in the user's language. Unknown names
// are dropped, and duplicates appear once because the loop runs over the list, not over the input.
QString DaysModel::CrucialText(const std::string &crucial) const
{
    // In the user's language and in the columns' order, whatever order the names came in.
    const QStringList given = QString::fromStdString(crucial).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    QStringList named;
    for (const auto &[column, english] : kCrucialColumns)
        if (given.contains(QLatin1String(english.data(), static_cast<qsizetype>(english.size()))))
            named << ColumnName(column);
    return named.join(QStringLiteral(", "));
}

QVariant DaysModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles and the vertical header fall back to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColumnName(ColumnAt(section, moreCycles_));
}

// Takes an int so that both a DaysColumn and a section already mapped by ColumnAt can be passed.
QString DaysModel::ColumnName(int column)
{
    switch (static_cast<DaysColumn>(column)) {
    case kDateColumn: return tr("Date");
    case kPhysicalColumn: return tr("Physical");
    case kEmotionalColumn: return tr("Emotional");
    case kIntellectualColumn: return tr("Intellectual");
    case kAverageColumn: return tr("Average");
    case kIntuitiveColumn: return tr("Intuitive");
    case kAestheticColumn: return tr("Aesthetic");
    case kSpiritualColumn: return tr("Spiritual");
    case kCrucialColumn: return tr("Crucial");
    }
    return {};
}

}  // namespace ondrix
