// SPDX-License-Identifier: MIT
#include "ui/window/frmmain.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "storage/abouttext.h"
#include "storage/peoplefile.h"
#include "storage/settingsfile.h"
#include "ui/about/aboutpage.h"
#include "ui/graph/chartkeys.h"
#include "ui/graph/chartmenu.h"
#include "ui/reminder/calendarkeeper.h"
#include "ui/graph/chartview.h"
#include "ui/settings/coloreditor.h"
#include "ui/widgets/plainmessage.h"
#include "ui/window/afterfirstframe.h"
#include "ui/widgets/widgetcolors.h"
#include "ui/widgets/datenames.h"
#include "ui/settings/dateentry.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/geometry.h"
#include "ui/graph/graphpage.h"
#include "ui/settings/settingspage.h"

namespace ondrix {

namespace {

namespace layout {
constexpr Twips client{0, 0, 6630, 5340};
constexpr Twips Command1{4545, 180, 2040, 330};
constexpr Twips TabStrip1{45, 135, 6540, 5190};
constexpr Twips Frame1{180, 675, 6360, 4560};
constexpr Twips Frame2{6795, 765, 6360, 4560};
constexpr Twips Frame3{2475, 5490, 6360, 4560};
}  // namespace layout

constexpr QColor kWindowGrey(192, 192, 192);
constexpr FontSpec kExitFont{"Arial Black", 12};
constexpr FontSpec kTabFont{"Arial Black", 11.25, true};



}  // namespace

frmMain::frmMain(std::filesystem::path settingsFolder, std::filesystem::path programFolder)
    : settingsFolder_(std::move(settingsFolder)), programFolder_(std::move(programFolder))
{
    setWindowTitle(QStringLiteral("Ondrix "));
    setAccessibleName(windowTitle().trimmed());
    // Laid out by its tables, the window is left to right in every language; mirrored, its tabs
    // would lie under the Exit button. Its dialogs follow the language.
    setLayoutDirection(Qt::LeftToRight);
    setFont(MakeFont(kWindowFont));
    setFixedSize(layout::client.toPixels().size());
    SetBackColor(this, kWindowGrey);

    // Made first, so it lies beneath everything and is first in the tab order.
    TabStrip1 = Named(Place(new QTabWidget(this), layout::TabStrip1), "TabStrip1");
    TabStrip1->tabBar()->setFont(MakeFont(kTabFont));
    for (const char *caption : {"Settings", "Graph", "About Ondrix"})
        TabStrip1->addTab(new QWidget, QString::fromLatin1(caption));

    Command1 = Named(Place(new QPushButton(QStringLiteral("Exit"), this), layout::Command1), "Command1");
    Command1->setFont(MakeFont(kExitFont));
    Command1->setAccessibleName(tr("Exit"));

    const DateNames names = DateNamesOf(QLocale::system());
    settingsPage = Named(Place(new SettingsPage(model_, this), layout::Frame1), "Frame", 1);
    graphPage = Named(Place(new GraphPage(model_, names, this), layout::Frame2), "Frame", 2);
    aboutPage = Named(Place(new AboutPage(this), layout::Frame3), "Frame", 3);
    Frame = {{settingsPage, graphPage, aboutPage}};
    // Named as their tabs are; the descriptions tell a page from its tab.
    settingsPage->setAccessibleName(tr("Settings"));
    settingsPage->setAccessibleDescription(tr("The birth date, the current date and the colours of the chart"));
    graphPage->setAccessibleName(tr("Graph"));
    graphPage->setAccessibleDescription(tr("The chart with its legend, switches and date steps"));
    aboutPage->setAccessibleName(tr("About Ondrix"));
    aboutPage->setAccessibleDescription(tr("The program's picture and text"));
    // The tabs are told in the language of the panes they show; their drawn captions stay.
    for (int tab = 0; tab < TabStrip1->count(); ++tab)
        TabStrip1->tabBar()->setAccessibleTabName(tab, Frame[tab + 1]->accessibleName());

    // The chart's menu: the view offers it, the window does the work.
    chartMenu = new ChartMenu(model_, graphPage->Chart(), names, settingsFolder_, this);
    graphPage->Chart().addActions(chartMenu->Actions());
    // A scheme is chosen on the Graph page itself, where the switches and the legend take the
    // curves' colours only as the page is refreshed: refreshed here, they match the curves at once.
    connect(chartMenu, &ChartMenu::colorSchemeChosen, this, [this](ColorScheme scheme) {
        settingsPage->Colors().ApplyColors(ColorsOf(scheme));
        graphPage->RefreshGraphPage();
    });
    chartKeys = new ChartKeys(*graphPage, model_.State(), names, settingsFolder_, programFolder_, this);
    // The chart's sound tells of the chart it was made from: another chart stops it.
    for (auto changed : {&AppStateModel::birthDateChanged, &AppStateModel::chartDateChanged})
        connect(&model_, changed, chartKeys, &ChartKeys::StopSound);

    // Tab visits the shown page in reading order, then the tab strip and Exit, and comes round;
    // the hidden pages' controls are passed by.
    // The strip's own widget stands in the chain for its tab bar, where it was made, first of
    // all; it would take the focus on the way round from Exit, before the page. The bar alone
    // takes the focus.
    TabStrip1->setFocusProxy(nullptr);
    TabStrip1->setFocusPolicy(Qt::NoFocus);
    const QWidgetList order = settingsPage->FocusOrder() + graphPage->FocusOrder() + aboutPage->FocusOrder()
        + QWidgetList{TabStrip1->tabBar(), Command1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Connected after the tabs exist: building the strip raises no tab handling.
    connect(TabStrip1, &QTabWidget::currentChanged, this, &frmMain::TabStrip1_Click);
    connect(TabStrip1->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == TabStrip1->currentIndex())
            TabStrip1_Click();  // a click on the tab already selected shows its page again
    });
    connect(Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);

    recordWrite_.setSingleShot(true);
    recordWrite_.setInterval(std::chrono::seconds(1));
    connect(&recordWrite_, &QTimer::timeout, this, &frmMain::WriteRecordIfChanged);
    // Again from each change: a burst is written once, a second after its last change.
    for (auto changed : {&AppStateModel::birthDateChanged, &AppStateModel::chartDateChanged, &AppStateModel::colorsChanged})
        connect(&model_, changed, &recordWrite_, qOverload<>(&QTimer::start));

    afterFirstFrame_ = new AfterFirstFrame(this);
    qApp->installEventFilter(this);
}

void frmMain::WriteRecordIfChanged()
{
    if (unloaded_)
        return;
    const AppState &state = model_.State();
    const SettingsRecord now{state.BirthDate, state.CurrentDate, state.Colors};
    if (recordWritten_ != now && ondrix::Form_Unload(state, settingsFolder_))
        recordWritten_ = now;
}

frmMain::~frmMain() { qApp->removeEventFilter(this); }

void frmMain::Form_Load()
{
    const bool keepable = ondrix::Form_Load(model_.StartUpState(), settingsFolder_, *this);
    // The first frame shows the About page: the people, the kept calendar and the word that the
    // settings cannot be kept wait until it has been painted.
    afterFirstFrame_->Add([this] {
        if (!peopleRead_)  // a window opened on a person has read them already
            LoadPeople();
    });
    afterFirstFrame_->Add([this] { chartMenu->Keeper().Start(); });
    if (!keepable)
        afterFirstFrame_->Add([this] { TellSettingsLost(); });
}

void frmMain::WhenFirstFramePainted(std::function<void()> job) { afterFirstFrame_->Add(std::move(job)); }

void frmMain::TellSettingsLost()
{
    // Said once, at start-up, rather than losing every session's changes in silence.
    lossTold_ = true;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Settings cannot be kept"),
                                tr("Ondrix cannot keep its settings in %1: the folder cannot be written. "
                                   "The dates and colours you set now will be lost when Ondrix closes.")
                                    .arg(QDir::toNativeSeparators(QString::fromStdString(settingsFolder_.string()))),
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);  // a folder's name is text, never markup
    box->setObjectName(QStringLiteral("settingsLost"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void frmMain::LoadPeople()
{
    peopleRead_ = true;
    PeopleRead read = ondrix::LoadPeople(settingsFolder_);
    const int count = int(read.people.size());
    model_.SetPeople(std::move(read.people));
    // A list that stays damaged where it is, read again for each person asked for on the bus, is
    // told of once.
    if (!read.damagedInPlace)
        damageInPlaceTold_ = false;
    if ((!read.setAside && !read.damagedInPlace) || (read.damagedInPlace && std::exchange(damageInPlaceTold_, true)))
        return;
    const QString file = QDir::toNativeSeparators(QString::fromStdString((settingsFolder_ / kPeopleFileName).string()));
    const QString text =
        read.setAside ? tr("The list of people could not be read whole. It was kept as %1, and the "
                           "list starts from the %n people that could be read.",
                           nullptr, count)
                            .arg(QDir::toNativeSeparators(QString::fromStdString(read.setAside->string())))
                      : tr("The list of people in %1 could not be read whole, and it could not be kept aside either. "
                           "Nothing was changed on the disk; the window shows the %n people that could be read, and "
                           "changes to the list cannot be saved until the file is mended or its folder can be written.",
                           nullptr, count)
                            .arg(file);
    // Told without holding up the start: the window is usable while the message shows. One box
    // at a time: a box still open says the latest.
    // A box closed but not yet deleted is passed by.
    for (auto *open : findChildren<QMessageBox *>(QStringLiteral("peopleDamaged"), Qt::FindDirectChildrenOnly))
        if (open->isVisible()) {
            open->setText(text);
            return;
        }
    auto *box = new QMessageBox(QMessageBox::Warning, tr("People"), text, QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setObjectName(QStringLiteral("peopleDamaged"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void frmMain::ShowPersonOnDay(const std::optional<std::string> &name, std::optional<DateSerial> day)
{
    LoadPeople();
    if (name) {
        const std::vector<Person> &people = model_.State().People;
        const auto person = std::find_if(people.begin(), people.end(), [&](const Person &p) { return SameName(p.name, *name); });
        if (person != people.end())
            model_.ShowPerson(*person);
    }
    if (day)
        model_.SetChartDate(*day);
    if (TabStrip1->currentIndex() == kGraphPage - 1)
        TabStrip1_Click();
    else
        TabStrip1->setCurrentIndex(kGraphPage - 1);
}

bool frmMain::Form_Unload()
{
    if (unloaded_)
        return true;
    unloaded_ = true;
    return ondrix::Form_Unload(model_.State(), settingsFolder_);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // A full disk or a folder made read-only would otherwise lose the dates and colours in silence.
    if (!Form_Unload()) {
        const QString folder = QDir::toNativeSeparators(QFile::decodeName(settingsFolder_.c_str()));
        const QString text = tr("Your dates and colours could not be saved in %1.\n\n"
                                "The next start shows the ones saved before.").arg(folder);
        if (questionsAllowed_ && !lossTold_)
            WarnPlain(this, tr("Ondrix"), text);
        else if (!lossTold_)
            std::fprintf(stderr, "ondrix: %s\n", qPrintable(text));
    }
    event->accept();
}

void frmMain::Command1_Click() { close(); }

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != this)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    // Key preview: Esc closes the window whatever has the focus and whatever modifiers are held.
    if (key->key() == Qt::Key_Escape) {
        // While the chart plays, Esc stops only its sound.
        if (chartKeys->StopSound())
            return true;
        close();
        return true;
    }
    // The pages switch from anywhere in the window, before a spin button could take the key.
    if (control && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_PageDown)) {
        SwitchPage(1);
        return true;
    }
    if (control && (key->key() == Qt::Key_Backtab || key->key() == Qt::Key_PageUp)) {
        SwitchPage(-1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::SwitchPage(int by)
{
    const int count = TabStrip1->count();
    const QWidget *focused = QApplication::focusWidget();
    const bool onPage = focused && Frame[model_.State().ActivePage]->isAncestorOf(focused);
    TabStrip1->setCurrentIndex((TabStrip1->currentIndex() + by + count) % count);
    // The focus stays where it was unless it was on the page now hidden; then the strip has it,
    // where a screen reader names the page just chosen.
    if (onPage || !QApplication::focusWidget())
        TabStrip1->tabBar()->setFocus(Qt::TabFocusReason);
}

void frmMain::TabStrip1_Click()
{
    // The tab list is named for the page shown: told as the page changes.
    QAccessibleEvent renamed(TabStrip1->tabBar(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    const int k = TabStrip1->currentIndex() + 1;
    Frame[model_.State().ActivePage]->hide();
    Frame[k]->show();
    model_.SetActivePage(static_cast<std::int16_t>(k));
    if (k == kGraphPage)
        graphPage->RefreshGraphPage();
}

void frmMain::FillDateFields(DateGroup group, std::chrono::year_month_day date)
{
    settingsPage->Dates().FillDateFields(group, date);
}

void frmMain::ShowWindow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    TabStrip1->tabBar()->setFocus(Qt::OtherFocusReason);
    // The pictures are made for one pixel ratio; a screen of another one makes them anew.
    pixelRatio_ = devicePixelRatioF();
    connect(windowHandle(), &QWindow::screenChanged, this, &frmMain::PixelRatioMayHaveChanged);
}

void frmMain::PixelRatioMayHaveChanged()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == pixelRatio_)
        return;
    pixelRatio_ = ratio;
    graphPage->UsePixelRatio(ratio);
    aboutPage->UsePixelRatio(ratio);
}

void frmMain::PlaceFrames()
{
    const QPoint first = Frame[1]->pos();
    for (QWidget *frame : Frame)
        frame->move(first);
}

void frmMain::LoadAboutText() { aboutPage->LoadAboutText(programFolder_ / kAboutFileName); }

void frmMain::ShowFirstColorSlot() { settingsPage->Colors().ShowFirstColorSlot(); }

void frmMain::HideFrames()
{
    for (QWidget *frame : Frame)
        frame->hide();
}

void frmMain::SelectAboutTab() { TabStrip1->setCurrentIndex(kAboutPage - 1); }

}  // namespace ondrix
