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
enum Column { kDate, kPhysical, kEmotional, kIntellectual, kAverage, kIntuitive, kAesthetic, kSpiritual, kCrucial };

Column ColumnAt(int section, bool moreCycles)
{
    if (!moreCycles && section >= kIntuitive)
        return kCrucial;
    return static_cast<Column>(section);
}

// With the chart's minus sign (U+2212), which a screen reader reads as "minus", not as a dash.
QString Percent(long value)
{
    const QString number = QLocale().toString(static_cast<qlonglong>(value < 0 ? -value : value));
    return (value < 0 ? QString(QChar(0x2212)) : QString()) + number + QStringLiteral(" %");
}

// The columns whose cycles can be crucial, in their order, with the cycle's name as the model
// below the window gives it.
constexpr std::pair<Column, std::string_view> kCrucialColumns[] = {
    {kPhysical, "Physical"}, {kEmotional, "Emotional"}, {kIntellectual, "Intellectual"},
    {kIntuitive, "Intuitive"}, {kAesthetic, "Aesthetic"}, {kSpiritual, "Spiritual"}};

}  // namespace

DaysModel::DaysModel(QObject *parent) : QAbstractTableModel(parent) {}

void DaysModel::SetRows(std::vector<DayRow> rows, bool moreCycles)
{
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
    return parent.isValid() ? 0 : moreCycles_ ? 9 : 6;
}

QVariant DaysModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DayRow &row = rows_[static_cast<std::size_t>(index.row())];
    const Column column = ColumnAt(index.column(), moreCycles_);
    if (role == Qt::TextAlignmentRole)
        return column == kDate || column == kCrucial ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case kDate:
        // With the weekday, as the chart's caption gives it.
        return QLocale().toString(QDate(YearOf(row.date), MonthOf(row.date), DayOf(row.date)),
                                  QStringLiteral("ddd ") + FourDigitYears(QLocale().dateFormat(QLocale::ShortFormat)));
    case kPhysical: return Percent(row.cycles[1]);
    case kEmotional: return Percent(row.cycles[0]);
    case kIntellectual: return Percent(row.cycles[2]);
    case kAverage: return Percent(row.average);
    case kIntuitive: return Percent(row.further[0]);
    case kAesthetic: return Percent(row.further[1]);
    case kSpiritual: return Percent(row.further[2]);
    case kCrucial: return CrucialText(row.crucial);
    }
    return {};
}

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
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return ColumnName(ColumnAt(section, moreCycles_));
}

QString DaysModel::ColumnName(int column)
{
    switch (static_cast<Column>(column)) {
    case kDate: return tr("Date");
    case kPhysical: return tr("Physical");
    case kEmotional: return tr("Emotional");
    case kIntellectual: return tr("Intellectual");
    case kAverage: return tr("Average");
    case kIntuitive: return tr("Intuitive");
    case kAesthetic: return tr("Aesthetic");
    case kSpiritual: return tr("Spiritual");
    case kCrucial: return tr("Crucial");
    }
    return {};
}

}  // namespace ondrix
