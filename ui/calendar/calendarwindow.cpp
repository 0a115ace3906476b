// SPDX-License-Identifier: MIT
#include "ui/calendar/calendarwindow.h"

#include <QAccessible>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/filenames.h"
#include "ui/calendar/calendaraccessible.h"
#include "ui/calendar/calendardrawing.h"
#include "ui/calendar/calendargrid.h"
#include "ui/calendar/calendarwords.h"
#include "ui/export/chartprinting.h"
#include "ui/widgets/pressnews.h"

namespace ondrix {

namespace {

// The table of days is made known to assistive tools when the first Calendar window opens.
void InstallAccessibility()
{
    // The static local's initializer runs only once per process, however many Calendar windows are
    // built, so the factory is installed a single time; the lambda exists only to give that
    // once-only call a place to run.
    static const bool installed = [] {
        QAccessible::installFactory(CalendarAccessible::Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

// A top-level window over window that deletes itself on close; every button, the label and the
// grid are children of this widget, so Qt frees them along with it.
CalendarWindow::CalendarWindow(const AppState &state, SaveDrawing saveAs, QWidget *window)
    : QWidget(window, Qt::Window), state_(state), saveAs_(std::move(saveAs))
{
    InstallAccessibility();
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(tr("Calendar"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Previous and Next show only a single guillemet glyph, so their accessible names supply the
    // words a screen reader speaks.
    auto *previous = new QPushButton(QStringLiteral("\u2039"), this);
    previous->setObjectName(QStringLiteral("cmdPrevious"));
    previous->setAccessibleName(tr("Previous"));
    auto *next = new QPushButton(QStringLiteral("\u203A"), this);
    next->setObjectName(QStringLiteral("cmdNext"));
    next->setAccessibleName(tr("Next"));
    // The month shown is told on the button pressed, which keeps the focus.
    new PressNews(previous, tr("Shows the month before, or the year before in the year view"));
    new PressNews(next, tr("Shows the month after, or the year after in the year view"));
    // Qt::TabFocus lets Tab reach the steppers but a click does not take the focus, which stays on
    // the grid; each stepper is half again as wide as its hint is high, so a 30 px high hint gives
    // a 45 px wide button.
    for (QPushButton *button : {previous, next}) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setFixedWidth(button->sizeHint().height() * 3 / 2);
    }
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lblTitle"));
    title_->setTextFormat(Qt::PlainText);
    // Its toggled signal drives the grid's ShowYear, and ShowTitle sets the checked state back
    // from the grid.
    year_ = new QPushButton(tr("&Year"), this);
    year_->setObjectName(QStringLiteral("chkYear"));
    year_->setCheckable(true);
    auto *print = new QPushButton(tr("&Print…"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    // Kept in saveButton_ so SaveAs can announce the saved file on this button after the dialog
    // returns.
    auto *save = saveButton_ = new QPushButton(tr("&Save As…"), this);
    save->setObjectName(QStringLiteral("cmdSaveAs"));
    new PressNews(save, tr("Saves the month or the year shown as a picture, a drawing or a PDF"));
    grid_ = new CalendarGrid(state_, this);
    grid_->setAccessibleDescription(tr("Arrows move a day, Page Up and Page Down a month, Return puts the chart on the day"));

    auto *bar = new QHBoxLayout;
    bar->addWidget(previous);
    bar->addWidget(title_, 1, Qt::AlignCenter);
    bar->addWidget(next);
    bar->addSpacing(12);
    bar->addWidget(year_);
    bar->addWidget(print);
    bar->addWidget(save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(grid_, 1);
    resize(760, 560);

    // Each lambda passes its own button, so the new title is told on whichever button was pressed.
    connect(previous, &QPushButton::clicked, this, [this, previous] { StepView(-1, previous); });
    connect(next, &QPushButton::clicked, this, [this, next] { StepView(1, next); });
    connect(year_, &QPushButton::toggled, grid_, &CalendarGrid::ShowYear);
    connect(print, &QPushButton::clicked, this, &CalendarWindow::Print);
    connect(save, &QPushButton::clicked, this, &CalendarWindow::SaveAs);
    // The title follows the grid's viewChanged; ShowTitle is also called once below so the label
    // has text before the grid first signals.
    connect(grid_, &CalendarGrid::viewChanged, this, &CalendarWindow::ShowTitle);
    connect(grid_, &CalendarGrid::dayChosen, this, &CalendarWindow::dayChosen);
    ShowTitle();
    // The focus starts on the grid, so the arrow keys move the day cursor at once.
    grid_->setFocus();
}

void CalendarWindow::Refresh() { grid_->Refresh(); }

void CalendarWindow::ShowTitle()
{
    const QLocale locale;
    const DateSerial cursor = grid_->Cursor();
    // Month 0 in the year view makes Title give the year alone: a cursor in March 2024 reads
    // "March 2024" in the month view and "2024" in the year view.
    title_->setText(CalendarWords::Title(locale, YearOf(cursor), grid_->ShowsYear() ? 0 : MonthOf(cursor)));
    // Blocking the button's signals keeps setChecked from emitting toggled, which would call
    // ShowYear on the grid while its state is being read back.
    const QSignalBlocker quiet(year_);
    year_->setChecked(grid_->ShowsYear());
}

void CalendarWindow::StepView(int count, QWidget *button)
{
    // AddToDate gives no date when the step would leave the calendar, and then the cursor stays
    // put; the title is still told below, so a press at the edge repeats the view already shown.
    if (const auto moved = AddToDate(grid_->Cursor(), grid_->ShowsYear() ? DateUnit::Year : DateUnit::Month, count))
        grid_->MoveCursor(*moved);
    // The title label is read after the move, so the button tells whatever the label holds at that
    // point.
    PressNews::Of(button)->Tell(title_->text());
}

ChartDrawing CalendarWindow::Drawing() const
{
    const DateSerial cursor = grid_->Cursor();
    // The drawing is made anew from the state and the cursor, not from the grid's picture; month 0
    // again selects the year.
    return CalendarDrawing(state_, QLocale(), YearOf(cursor), grid_->ShowsYear() ? 0 : MonthOf(cursor));
}

QString CalendarWindow::ProposedFileName() const
{
    const DateSerial cursor = grid_->Cursor();
    // The name's date is the first day shown: for a cursor on 2024-03-15 it is 2024-03-01 in the
    // month view and 2024-01-01 in the year view.
    const DateSerial first = *SerialFromParts(YearOf(cursor), grid_->ShowsYear() ? 1 : MonthOf(cursor), 1);
    return QString::fromStdString(ondrix::ProposedFileName(ShownName(state_), "calendar", first, "pdf"));
}

// For example "Calendar, March 2024", from the window title and the label.
QString CalendarWindow::JobName() const { return windowTitle() + QStringLiteral(", ") + title_->text(); }

bool CalendarWindow::PrintTo(QPagedPaintDevice &printer) const
{
    // Orientation and page size are set on the device itself, so whichever printer or file the
    // dialog chose gets one landscape A4 page.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Laid out at the screen's 96 units to the inch, as the PDF is, so that the fonts, given in
    // points, keep their size against the cells at any printer's resolution.
    return PrintChartTo(printer, Drawing(), JobName(), 96);
}

void CalendarWindow::Print()
{
    // An empty pointer means no printer was chosen, so nothing is printed or reported; only a
    // failed PrintTo tells the user.
    if (const std::unique_ptr<QPagedPaintDevice> printer =
            ChoosePrinter(this, JobName(), QPageLayout::Landscape, QPageSize(QPageSize::A4)))
        if (!PrintTo(*printer))
            TellPrintFailed(this);
}

void CalendarWindow::SaveAs()
{
    // Without a save function the Save As button does nothing.
    if (!saveAs_)
        return;
    // Over this window, and heard where the focus comes back: on the button.
    if (const auto saved = saveAs_(Drawing(), ProposedFileName(), this))
        PressNews::Of(saveButton_)->Tell(tr("Saved as %1.").arg(QDir::toNativeSeparators(*saved)));
}

void CalendarWindow::changeEvent(QEvent *event)
{
    // Colours or a birth date changed on the Settings page draw no chart: coming back reads them.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Refresh();
    // The base class still receives every change event, including the activation that caused the
    // refresh.
    QWidget::changeEvent(event);
}

void CalendarWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window, which, with WA_DeleteOnClose, also deletes it; any other key goes
    // on to QWidget's own handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace ondrix
