#include "ui/people/peopledialog.h"

#include <QCollator>
#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/compatibility.h"
#include "ui/people/comparedialog.h"
#include "ui/widgets/datenames.h"
#include "ui/people/persondialog.h"
#include "ui/widgets/plainmessage.h"

namespace ondrix {

namespace {

enum Column { kShown, kName, kBirth, kDaysLived };

QString BirthText(DateSerial date)
{
    return QLocale().toString(QDate(YearOf(date), MonthOf(date), DayOf(date)),
                              FourDigitYears(QLocale().dateFormat(QLocale::ShortFormat)));
}

}  // namespace

PeopleDialog::PeopleDialog(AppState &state, Actions actions, QWidget *parent)
    : QDialog(parent), state_(state), actions_(std::move(actions))
{
    setWindowTitle(tr("People"));
    setObjectName(QStringLiteral("People"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("list"));
    list_->setAccessibleName(tr("People"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // Days lived to the chart's date, which the head names: the window's date may be any day.
    list_->setHeaderLabels({tr("Shown"), tr("Name"), tr("Birth date"), tr("Days lived by %1").arg(BirthText(state_.CurrentDate))});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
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

    connect(list_, &QTreeWidget::itemActivated, this, [this] { Show(); });  // Return or a double click
    connect(list_, &QTreeWidget::currentItemChanged, this, &PeopleDialog::UpdateButtons);
    Fill();
    if (const Person *shown = ShownPerson(state_.People, state_.BirthDate, state_.ChosenPerson))
        SelectName(shown->name);
    else if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    UpdateButtons();
    list_->setFocus();
}

void PeopleDialog::Fill()
{
    // In the user's alphabet: "Łucja" beside "Lucy", not after "Zoë".
    // The C locale has no alphabet of its own; English orders names as most would expect.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(state_.People.begin(), state_.People.end(), [&](const Person &a, const Person &b) {
        return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
    list_->clear();
    const Person *shown = ShownPerson(state_.People, state_.BirthDate, state_.ChosenPerson);
    for (const Person &person : state_.People) {
        auto *item = new QTreeWidgetItem(list_);
        const bool isShown = &person == shown;
        item->setText(kShown, isShown ? QStringLiteral("\u2713") : QString());
        item->setData(kShown, Qt::AccessibleTextRole, isShown ? tr("shown") : QString());
        item->setText(kName, QString::fromStdString(person.name));
        item->setText(kBirth, BirthText(person.birth));
        item->setText(kDaysLived, QLocale().toString(DayDifference(person.birth, state_.CurrentDate)));
        item->setTextAlignment(kDaysLived, Qt::AlignRight | Qt::AlignVCenter);
    }
    status_->setText(state_.People.size() >= kMostPeople ? tr("The list is full: it keeps at most %1 people.").arg(kMostPeople)
                     : state_.People.empty()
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
        if (state_.People[static_cast<std::size_t>(i)].name == name)
            list_->setCurrentItem(list_->topLevelItem(i));
}

void PeopleDialog::UpdateButtons()
{
    const bool selected = Selected() >= 0;
    add_->setEnabled(state_.People.size() < kMostPeople);
    edit_->setEnabled(selected);
    remove_->setEnabled(selected);
    show_->setEnabled(selected);
    // Compared with the one shown, who has another birth date: with the same the curves are one.
    compare_->setEnabled(selected && ShownPerson(state_.People, state_.BirthDate, state_.ChosenPerson)
                         && state_.People[static_cast<std::size_t>(Selected())].birth != state_.BirthDate);
}

bool PeopleDialog::Save(const PeopleChange &change)
{
    const QString problem = actions_.save ? actions_.save(change) : QString();
    if (!problem.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), tr("The list of people could not be saved.") + QStringLiteral("\n\n") + problem,
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    return true;
}

void PeopleDialog::Add()
{
    if (state_.People.size() >= kMostPeople)
        return;
    // The birth date the window shows, so that the first person is the user in two keystrokes.
    PersonDialog form(tr("Add Person"), {std::string(), state_.BirthDate}, state_.People, std::nullopt, this);
    if (form.exec() != QDialog::Accepted)
        return;
    const Person person = form.Result();
    state_.People.push_back(person);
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
    PersonDialog form(tr("Edit Person"), state_.People[at], state_.People, at, this);
    if (form.exec() != QDialog::Accepted)
        return;
    const Person before = state_.People[at];
    state_.People[at] = form.Result();
    if (state_.ChosenPerson == before.name)
        state_.ChosenPerson = state_.People[at].name;
    const std::string name = state_.People[at].name;
    Save({PeopleChange::Kind::Edit, before.name, state_.People[at]});
    Fill();
    SelectName(name);
    UpdateButtons();
}

void PeopleDialog::Remove()
{
    const int index = Selected();
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    const QString name = QString::fromStdString(state_.People[at].name);
    if (AskPlain(this, tr("Remove Person"), tr("Remove %1 from the list?").arg(name)) != QMessageBox::Yes)
        return;
    const std::string removed = state_.People[at].name;
    state_.People.erase(state_.People.begin() + index);
    Save({PeopleChange::Kind::Remove, removed, {}});
    Fill();
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(std::min(index, list_->topLevelItemCount() - 1)));
    UpdateButtons();
}

void PeopleDialog::Show()
{
    const int index = Selected();
    if (index < 0)
        return;
    const Person person = state_.People[static_cast<std::size_t>(index)];
    if (actions_.show)
        actions_.show(person);
    Fill();
    SelectName(person.name);
    UpdateButtons();
}

void PeopleDialog::Compare()
{
    const int index = Selected();
    const Person *shown = ShownPerson(state_.People, state_.BirthDate, state_.ChosenPerson);
    if (index < 0 || !shown)
        return;
    const Person other = state_.People[static_cast<std::size_t>(index)];
    CompareDialog dialog(*shown, other, this);
    if (dialog.exec() == CompareDialog::kShowOnChart && actions_.compare)
        actions_.compare(other);
}

}  // namespace ondrix
