// SPDX-License-Identifier: MIT
#include "ui/days/dayswindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QKeyEvent>
#include <QLocale>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QDate>
#include <algorithm>
#include <set>

#include "core/chartspan.h"
#include "core/filenames.h"
#include "storage/viewsettingsfile.h"
#include "ui/widgets/pressnews.h"
#include "ui/chart/drawgraph.h"
#include "ui/days/daysmodel.h"
#include "ui/days/daystableview.h"
#include "ui/export/chartprinting.h"
#include "ui/export/filenames.h"
#include "ui/export/savewithdialog.h"
#include "ui/state/appstatemodel.h"
#include "ui/widgets/plainmessage.h"

namespace ondrix {

DaysWindow::DaysWindow(const AppStateModel &model, DaysOptions &kept, std::filesystem::path settingsFolder,
                       QWidget *window)
    : QWidget(window, Qt::Window), state_(model.State()), options_(kept), settingsFolder_(std::move(settingsFolder))
{
    setObjectName(QStringLiteral("Days"));
    setWindowTitle(tr("Days"));
    // The window is deleted when it closes, so each opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    model_ = new DaysModel(this);
    table_ = new DaysTableView(this);
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(model_);
    table_->setAccessibleName(tr("Days"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setTabKeyNavigation(false);  // Tab leaves the table for the controls
    table_->verticalHeader()->hide();
    // Each row is the font height plus 6 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);

    span_ = new QComboBox(this);
    span_->setObjectName(QStringLiteral("span"));
    // Each item's data is its day count, which Fill and PrintHeading read back through
    // currentData.
    for (int days : kDaysSpans)
        span_->addItem(tr("%n days", nullptr, days), days);
    // A kept span that is not in the list makes findData return -1, and std::max turns that into
    // the first entry.
    span_->setCurrentIndex(std::max(0, span_->findData(options_.span)));
    auto *spanLabel = new QLabel(tr("&Show:"), this);
    spanLabel->setBuddy(span_);
    crucialOnly_ = new QCheckBox(tr("&Crucial days only"), this);
    crucialOnly_->setObjectName(QStringLiteral("crucialOnly"));
    crucialOnly_->setChecked(options_.crucialOnly);
    moreCycles_ = new QCheckBox(tr("&More cycles"), this);
    moreCycles_->setObjectName(QStringLiteral("moreCycles"));
    moreCycles_->setToolTip(tr("Intuitive (38 days), aesthetic (43) and spiritual (53)"));
    moreCycles_->setChecked(options_.moreCycles);
    // While comparing, whose days: the shown person's or the compared one's.
    whose_ = new QComboBox(this);
    whose_->setObjectName(QStringLiteral("whose"));
    whose_->setAccessibleName(tr("Whose days"));
    // Sized for a name of some length, not the longest: a long one is cut with "…", whole in the list.
    whose_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    whose_->setMinimumContentsLength(20);
    // The list stays hidden until Fill finds a comparison on the chart.
    whose_->setVisible(false);

    auto *buttons = new QDialogButtonBox(this);
    // Adds an action-role button, attaches a PressNews that carries its purpose, and connects the
    // click to the given member function.
    const auto button = [&](const QString &text, const char *name, const QString &purpose, void (DaysWindow::*work)()) {
        QPushButton *b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        b->setObjectName(QLatin1String(name));
        new PressNews(b, purpose);
        connect(b, &QPushButton::clicked, this, work);
        return b;
    };
    copy_ = button(tr("Cop&y"), "copy", tr("Copies the rows chosen, or all, as text for a spreadsheet"), &DaysWindow::Copy);
    saveAs_ = button(tr("Save &As…"), "saveAs", tr("Saves the days as a CSV file"), &DaysWindow::SaveAs);
    button(tr("&Print…"), "print", tr("Prints the days"), &DaysWindow::Print);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *options = new QHBoxLayout;
    options->addWidget(spanLabel);
    options->addWidget(span_);
    options->addSpacing(12);
    options->addWidget(crucialOnly_);
    options->addWidget(moreCycles_);
    options->addStretch();
    options->addWidget(whose_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    // The table comes first in the tab order, followed by the option controls in the order they
    // are laid out.
    setTabOrder(table_, span_);
    setTabOrder(span_, crucialOnly_);
    setTabOrder(crucialOnly_, moreCycles_);
    setTabOrder(moreCycles_, whose_);

    // Each option change writes into options_ and then goes through KeepOptions, which refills the
    // table and saves the options.
    connect(span_, &QComboBox::currentIndexChanged, this, [this] {
        options_.span = span_->currentData().toInt();
        KeepOptions();
    });
    connect(crucialOnly_, &QCheckBox::toggled, this, [this](bool on) {
        options_.crucialOnly = on;
        KeepOptions();
    });
    connect(moreCycles_, &QCheckBox::toggled, this, [this](bool on) {
        options_.moreCycles = on;
        KeepOptions();
    });
    // Choosing the other person refills the table. Fill rebuilds this list under a QSignalBlocker,
    // so the rebuild does not call Fill again.
    connect(whose_, &QComboBox::currentIndexChanged, this, &DaysWindow::Fill);
    // Whose days, from when and under which name follow the state, also while the Graph page is
    // hidden.
    for (auto changed : {&AppStateModel::birthDateChanged, &AppStateModel::chartDateChanged,
                         &AppStateModel::peopleChanged, &AppStateModel::comparisonChanged})
        connect(&model, changed, this, &DaysWindow::Fill);
    resize(620, 480);
    // Filled before the table takes the focus, so the first row is already current when the focus
    // arrives.
    Fill();
    table_->setFocus();
}

void DaysWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc closes this window, not the program.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DaysWindow::KeepOptions()
{
    // The table is refilled before saving, so it shows the new options even when they cannot be
    // saved. The save result is discarded on purpose.
    Fill();
    // Kept at once in the view settings, for the next run; where they cannot be kept, they hold
    // for this run alone.
    static_cast<void>(ChangeViewSettings(settingsFolder_, [this](ViewSettings &kept) { kept.days = options_; }));
}

// Index 1 is the compared person, who is added second in Fill.
bool DaysWindow::ShowsCompared() const { return ComparedOnChart(state_) && whose_->currentIndex() == 1; }

std::string DaysWindow::WhoseName() const { return ShowsCompared() ? ComparedOnChart(state_)->name : ShownName(state_); }

std::string DaysWindow::WhoseTitle() const
{
    return ShowsCompared() ? KeyName(ComparedOnChart(state_)->name, ComparedOnChart(state_)->birth)
                           : KeyName(ShownName(state_), state_.BirthDate);
}

// The whose list is rebuilt only when the compared person's birth date differs from compared_, or
// when a comparison exists but the list is empty. Otherwise the user's choice survives refills
// caused by other state changes. After a rebuild, the first item, the shown person, is current.
void DaysWindow::Fill()
{
    // The switch between the two follows the chart's comparison; without one, it is not there.
    const Person *compared = ComparedOnChart(state_);
    const std::optional<DateSerial> comparedBirth = compared ? std::optional(compared->birth) : std::nullopt;
    if (comparedBirth != compared_ || (compared && whose_->count() == 0)) {
        const QSignalBlocker quiet(whose_);
        whose_->clear();
        if (compared) {
            whose_->addItem(QString::fromStdString(KeyName(ShownName(state_), state_.BirthDate)));
            whose_->addItem(QString::fromStdString(KeyName(compared->name, compared->birth)));
        }
        whose_->setVisible(compared != nullptr);
    }
    compared_ = comparedBirth;
    // compared is not null whenever ShowsCompared is true, because ShowsCompared checks
    // ComparedOnChart first.
    const DateSerial whose = ShowsCompared() ? compared->birth : state_.BirthDate;
    model_->SetRows(DaysTable(whose, state_.CurrentDate, span_->currentData().toInt(), crucialOnly_->isChecked(), moreCycles_->isChecked()),
                    moreCycles_->isChecked());
    // With a comparison, the title uses WhoseTitle, which also carries the birth date through
    // KeyName. Without one, it uses only the name, and an empty name leaves the plain "Days".
    const std::string people = compared ? WhoseTitle() : WhoseName();
    setWindowTitle(people.empty() ? tr("Days") : tr("Days \u2014 %1").arg(QString::fromStdString(people)));
    // The first day current, so that the arrows start there, but nothing selected: Copy then
    // takes every row.
    if (model_->rowCount() > 0 && !table_->currentIndex().isValid())
        table_->selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
}

// Returns the selected rows in table order, whatever order they were selected in: selecting rows 4
// and then 1 gives rows 1 and 4. An empty selection gives every row.
std::vector<DayRow> DaysWindow::ChosenRows() const
{
    std::set<int> chosen;
    for (const QModelIndex &index : table_->selectionModel()->selectedRows())
        chosen.insert(index.row());
    std::vector<DayRow> rows;
    for (int i = 0; i < model_->rowCount(); ++i)
        if (chosen.empty() || chosen.count(i))
            rows.push_back(model_->Rows()[static_cast<std::size_t>(i)]);
    return rows;
}

QString DaysWindow::SelectionText() const
{
    return QString::fromStdString(DaysText(ChosenRows(), model_->MoreCycles(), DaysFormat::Tabs));
}

void DaysWindow::Copy()
{
    const std::vector<DayRow> rows = ChosenRows();
    QGuiApplication::clipboard()->setText(QString::fromStdString(DaysText(rows, model_->MoreCycles(), DaysFormat::Tabs)));
    // Heard on the button, which has the focus: how much went, and from when to when.
    const QLocale locale;
    const auto day = [&](DateSerial date) {
        return locale.toString(QDate(YearOf(date), MonthOf(date), DayOf(date)), QLocale::ShortFormat);
    };
    // rows is empty only when the table has none. Otherwise the message names how many rows were
    // copied and the dates of the first and last.
    PressNews::Of(copy_)->Tell(rows.empty() ? tr("Nothing to copy.")
                                            : tr("Copied %n days, %1 to %2, as text.", nullptr, int(rows.size()))
                                                  .arg(day(rows.front().date), day(rows.back().date)));
}

QString DaysWindow::ProposedFileName() const
{
    // The file name is built from the person shown, the translated word "days", the chart's date
    // and the csv extension.
    return QString::fromStdString(
        ondrix::ProposedFileName(ComparedOnChart(state_) ? WhoseTitle() : WhoseName(), tr("days").toStdString(), state_.CurrentDate, "csv"));
}

void DaysWindow::SaveAs()
{
    const SaveWithDialog save(this, tr("Save Days As"), {{tr("CSV files (*.csv)"), QStringLiteral("csv")}},
                              settingsFolder_);
    // Saves every row as CSV, whatever is selected; the lambda ignores both of its parameters.
    // saved holds the chosen path only when the save succeeded.
    const auto saved = save.Save(
        QDir(FolderOrHome(QStandardPaths::DocumentsLocation)).filePath(ProposedFileName()),
        [this](const QString &, QString *) {
            return QByteArray::fromStdString(DaysText(model_->Rows(), model_->MoreCycles(), DaysFormat::Csv));
        },
        tr("The days could not be saved as %1.\n\n%2"));
    // Heard where the focus is: on the button, which has it back once the dialog closes.
    if (saved)
        PressNews::Of(saveAs_)->Tell(tr("Saved as %1.").arg(QDir::toNativeSeparators(*saved)));
}

// The period runs from the chart's date to span − 1 days later: a 30-day span starting 1 March
// ends on 30 March. If that date cannot be computed, kLastDate is used.
QString DaysWindow::PrintHeading() const
{
    // Whose days, born when, over which period: the span asked for, whatever rows it kept.
    const QLocale locale;
    const auto day = [&](DateSerial date) {
        return locale.toString(QDate(YearOf(date), MonthOf(date), DayOf(date)), QLocale::LongFormat);
    };
    const DateSerial whoseBirth = ShowsCompared() ? ComparedOnChart(state_)->birth : state_.BirthDate;
    const DateSerial first = state_.CurrentDate;
    const DateSerial last =
        AddToDate(first, DateUnit::Day, span_->currentData().toInt() - 1).value_or(kLastDate);
    // Whole sentences, so that a translation can put the parts in its own order.
    const QString name = QString::fromStdString(WhoseName());
    if (crucialOnly_->isChecked())
        return name.isEmpty() ? tr("Days of someone born %1, %2 to %3, crucial days only").arg(day(whoseBirth), day(first), day(last))
                              : tr("Days of %1, born %2, %3 to %4, crucial days only").arg(name, day(whoseBirth), day(first), day(last));
    return name.isEmpty() ? tr("Days of someone born %1, %2 to %3").arg(day(whoseBirth), day(first), day(last))
                          : tr("Days of %1, born %2, %3 to %4").arg(name, day(whoseBirth), day(first), day(last));
}

// Prints the model's display text for every row, not just the selection, with each cell aligned as
// the table aligns it.
void DaysWindow::PrintTo(QPagedPaintDevice &printer) const
{
    // The heads in a <thead>, which the printed document repeats at the top of every page.
    QString html = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>")
                       .arg(PrintHeading().toHtmlEscaped());
    for (int c = 0; c < model_->columnCount(); ++c)
        html += QStringLiteral("<th>%1</th>").arg(model_->headerData(c, Qt::Horizontal).toString().toHtmlEscaped());
    html += QStringLiteral("</tr></thead>");
    for (int r = 0; r < model_->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < model_->columnCount(); ++c) {
            const QModelIndex index = model_->index(r, c);
            // Only the right-alignment bit is tested, so a cell with any other alignment prints on
            // the left.
            const bool right = model_->data(index, Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            html += QStringLiteral("<td align=\"%1\">%2</td>")
                        .arg(right ? QStringLiteral("right") : QStringLiteral("left"),
                             model_->data(index).toString().toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    QTextDocument document;
    document.setHtml(html + QStringLiteral("</table>"));
    document.print(&printer);
}

void DaysWindow::Print()
{
    // Prints only when ChoosePrinter returns a device; the device is released when this call
    // returns.
    if (const std::unique_ptr<QPagedPaintDevice> printer = ChoosePrinter(this, windowTitle()))
        PrintTo(*printer);
}

}  // namespace ondrix
