// SPDX-License-Identifier: MIT
#include "ui/people/peopledialog.h"

#include <QCollator>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/compatibility.h"
#include "ui/people/comparedialog.h"
#include "ui/widgets/datenames.h"
#include "ui/people/persondialog.h"
#include "ui/state/appstatemodel.h"
#include "ui/widgets/plainmessage.h"

namespace ondrix {

namespace {

enum PeopleColumn { kShownColumn, kNameColumn, kBirthColumn, kDaysLivedColumn };
constexpr int kNameColumnChars = 32;  // the widest the names' column grows, in average characters

QString BirthText(DateSerial date)
{
    return QLocale().toString(QDate(YearOf(date), MonthOf(date), DayOf(date)),
                              FourDigitYears(QLocale().dateFormat(QLocale::ShortFormat)));
}

}  // namespace

PeopleDialog::PeopleDialog(AppStateModel &model, std::filesystem::path folder, QWidget *parent)
    : QDialog(parent), model_(model), folder_(std::move(folder))
{
    setWindowTitle(tr("People"));
    setObjectName(QStringLiteral("People"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("list"));
    list_->setAccessibleName(tr("People"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // Days lived to the chart's date, which the head names: the window's date may be any day.
    list_->setHeaderLabels({tr("Shown"), tr("Name"), tr("Birth date"), tr("Days lived by %1").arg(BirthText(model_.State().CurrentDate))});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A long name is cut with "…" rather than widen its column past the others, which the list
    // would then scroll out of sight; the whole name is read out and shown in its tooltip.
    list_->header()->setSectionResizeMode(kNameColumn, QHeaderView::Interactive);
    list_->setMinimumSize(460, 240);

    const auto button = [this](const QString &text, const char *name, void (PeopleDialog::*work)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, work);
        return b;
    };
    add_ = button(tr("Add…"), "add", &PeopleDialog::Add);
    edit_ = button(tr("Edit…"), "edit", &PeopleDialog::Edit);
    remove_ = button(tr("Remove"), "remove", &PeopleDialog::Remove);
    show_ = button(tr("Show"), "show", &PeopleDialog::Show);
    compare_ = button(tr("Compare…"), "compare", &PeopleDialog::Compare);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *side = new QVBoxLayout;
    for (QPushButton *b : {add_, edit_, remove_, show_, compare_})
        side->addWidget(b);
    side->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(list_, 1);
    row->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(status_);
    layout->addWidget(close);

    connect(list_, &QTreeWidget::itemActivated, this, [this] { Show(); });  // a double click
    // Return in the list shows the person and keeps the dialog: the view would pass the key on to
    // the dialog, which closes on it.
    list_->installEventFilter(this);
    connect(list_, &QTreeWidget::currentItemChanged, this, &PeopleDialog::UpdateButtons);
    Fill();
    if (const Person *shown = ShownPerson(people_, model_.State().BirthDate, model_.State().ChosenPerson))
        SelectName(shown->name);
    else if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0), kNameColumn);
    UpdateButtons();
    list_->setFocus();
}

bool PeopleDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
            Show();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PeopleDialog::Fill()
{
    // In the user's alphabet: "Łucja" beside "Lucy", not after "Zoë".
    // The C locale has no alphabet of its own; English orders names as most would expect.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    people_ = model_.State().People;
    std::stable_sort(people_.begin(), people_.end(), [&](const Person &a, const Person &b) {
        return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
    // Refilled quietly: the buttons follow the row chosen afterwards, and are never disabled on
    // the way, which sent the focus of a pressed one on to Close.
    const QSignalBlocker quiet(list_);
    list_->clear();
    const Person *shown = ShownPerson(people_, model_.State().BirthDate, model_.State().ChosenPerson);
    for (const Person &person : people_) {
        auto *item = new QTreeWidgetItem(list_);
        const bool isShown = &person == shown;
        item->setText(kShownColumn, isShown ? QStringLiteral("\u2713") : QString());
        item->setData(kShownColumn, Qt::AccessibleTextRole, isShown ? tr("shown") : QString());
        item->setText(kNameColumn, QString::fromStdString(person.name));
        item->setToolTip(kNameColumn, item->text(kNameColumn));
        item->setText(kBirthColumn, BirthText(person.birth));
        item->setText(kDaysLivedColumn, QLocale().toString(DayDifference(person.birth, model_.State().CurrentDate)));
        item->setTextAlignment(kDaysLivedColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    list_->resizeColumnToContents(kNameColumn);
    const int widest = list_->fontMetrics().averageCharWidth() * kNameColumnChars;
    if (list_->columnWidth(kNameColumn) > widest)
        list_->setColumnWidth(kNameColumn, widest);
    status_->setText(people_.size() >= kMostPeople ? tr("The list is full: it keeps at most %1 people.").arg(kMostPeople)
                     : people_.empty()
                         ? tr("Nobody in the list yet. Add… keeps a name with a birth date; it proposes the birth date "
                              "the window shows, so the first person can be you.")
                         : QString());
}

int PeopleDialog::Selected() const
{
    QTreeWidgetItem *item = list_->currentItem();
    return item ? list_->indexOfTopLevelItem(item) : -1;
}

void PeopleDialog::SelectName(const std::string &name)
{
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (people_[static_cast<std::size_t>(i)].name == name)
            list_->setCurrentItem(list_->topLevelItem(i), kNameColumn);
}

void PeopleDialog::UpdateButtons()
{
    const bool selected = Selected() >= 0;
    add_->setEnabled(people_.size() < kMostPeople);
    edit_->setEnabled(selected);
    remove_->setEnabled(selected);
    show_->setEnabled(selected);
    // Compared with the one shown, who has another birth date: with the same the curves are one.
    const AppState &state = model_.State();
    compare_->setEnabled(selected && ShownPerson(people_, state.BirthDate, state.ChosenPerson)
                         && people_[static_cast<std::size_t>(Selected())].birth != state.BirthDate);
}

bool PeopleDialog::Save(const PeopleChange &change)
{
    const PeopleChanged changed = ChangePeople(folder_, change);
    model_.SetPeople(changed.people);
    const QString problem = Problem(change, changed);
    if (problem.isEmpty())
        return true;
    WarnPlain(this, windowTitle(), tr("The list of people could not be saved.\n\n%1").arg(problem));
    return false;
}

QString PeopleDialog::Problem(const PeopleChange &change, const PeopleChanged &changed) const
{
    const auto name = [](const std::string &text) { return QString::fromStdString(text); };
    switch (changed.outcome) {
    case PeopleChanged::Outcome::Done:
        return {};
    case PeopleChanged::Outcome::Gone:
        return tr("%1 was removed from the list in the meantime, by another copy of Ondrix.").arg(name(change.name));
    case PeopleChanged::Outcome::Taken:
        return tr("Someone called %1 was added to the list in the meantime, by another copy of Ondrix.")
            .arg(name(change.person.name));
    case PeopleChanged::Outcome::Full:
        return tr("The list is full: it keeps at most %1 people.").arg(kMostPeople);
    case PeopleChanged::Outcome::NotWritten:
        break;
    }
    return tr("The file could not be written in %1, or a damaged list there could not be kept aside.")
        .arg(QDir::toNativeSeparators(QString::fromStdString(folder_.string())));
}

void PeopleDialog::Add()
{
    if (people_.size() >= kMostPeople)
        return;
    // The birth date the window shows, so that the first person is the user in two keystrokes.
    PersonDialog form(tr("Add Person"), {std::string(), model_.State().BirthDate}, people_, std::nullopt, this);
    if (form.exec() != QDialog::Accepted)
        return;
    const Person person = form.Result();
    Save({PeopleChange::Kind::Add, {}, person});
    Fill();
    SelectName(person.name);
    UpdateButtons();
}

void PeopleDialog::Edit()
{
    const int index = Selected();
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    PersonDialog form(tr("Edit Person"), people_[at], people_, at, this);
    if (form.exec() != QDialog::Accepted)
        return;
    const Person before = people_[at];
    const Person after = form.Result();
    const AppState &state = model_.State();
    const Person *shown = ShownPerson(state.People, state.BirthDate, state.ChosenPerson);
    const bool wasShown = shown && *shown == before;
    const bool wasChosen = state.ChosenPerson == before.name;
    const std::string name = after.name;
    // Followed only once kept: an edit refused (the person removed by another copy meanwhile)
    // leaves the chart as it was.
    if (Save({PeopleChange::Kind::Edit, before.name, after})) {
        if (wasChosen)
            model_.SetChosenPerson(after.name);
        // A corrected birth date of the one shown is drawn, as a new name is.
        if (wasShown && after.birth != before.birth)
            model_.ShowPerson(after);
    }
    Fill();
    SelectName(name);
    UpdateButtons();
    list_->setFocus(Qt::OtherFocusReason);  // on the row edited, where it is heard
}

void PeopleDialog::Remove()
{
    const int index = Selected();
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    const QString name = QString::fromStdString(people_[at].name);
    if (AskPlain(this, tr("Remove Person"), tr("Remove %1 from the list?").arg(name)) != QMessageBox::Yes)
        return;
    const std::string removed = people_[at].name;
    Save({PeopleChange::Kind::Remove, removed, {}});
    Fill();
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(std::min(index, list_->topLevelItemCount() - 1)), kNameColumn);
    UpdateButtons();
    list_->setFocus(Qt::OtherFocusReason);  // on the next row, where it is heard
}

void PeopleDialog::Show()
{
    const int index = Selected();
    if (index < 0)
        return;
    const Person person = people_[static_cast<std::size_t>(index)];
    model_.ShowPerson(person);
    Fill();
    SelectName(person.name);
    UpdateButtons();
}

void PeopleDialog::Compare()
{
    const int index = Selected();
    const Person *shown = ShownPerson(people_, model_.State().BirthDate, model_.State().ChosenPerson);
    if (index < 0 || !shown)
        return;
    const Person other = people_[static_cast<std::size_t>(index)];
    CompareDialog dialog(*shown, other, this);
    if (dialog.exec() == CompareDialog::kShowOnChart)
        model_.SetComparedPerson(other);
}

}  // namespace ondrix
