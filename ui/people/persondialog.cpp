// SPDX-License-Identifier: MIT
#include "ui/people/persondialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/widgets/datenames.h"

namespace ondrix {

namespace {

// Builds the QDate from the serial's year, month and day, so the date edit opens on the proposed
// birth date.
QDate ToQDate(DateSerial date) { return QDate(YearOf(date), MonthOf(date), DayOf(date)); }


}  // namespace

// people_ only refers to the vector given, so that list must outlive the dialog; editing_ lets the
// name check pass over the person edited.
PersonDialog::PersonDialog(const QString &title, Person proposed, const std::vector<Person> &people,
                           std::optional<std::size_t> editing, QWidget *parent)
    : QDialog(parent), people_(people), editing_(editing)
{
    setWindowTitle(title);
    name_ = new QLineEdit(QString::fromStdString(proposed.name), this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setMaxLength(200);  // room to paste and trim; the rule is checked on OK
    birth_ = new QDateEdit(ToQDate(proposed.birth), this);
    birth_->setObjectName(QStringLiteral("birth"));
    birth_->setCalendarPopup(true);
    // The dates the Settings page's fields accept.
    birth_->setDateRange(QDate(100, 1, 1), QDate(kLastFieldYear, 12, 31));
    // The locale's short format with four-digit years, the same way the People list writes birth
    // dates.
    birth_->setDisplayFormat(FourDigitYears(QLocale().dateFormat(QLocale::ShortFormat)));
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setStyleSheet(QStringLiteral("color: #a40000"));
    // Hidden until accept finds something wrong with the name.
    problem_->hide();

    auto *form = new QFormLayout;
    form->addRow(tr("Name"), name_);
    form->addRow(tr("Birth date"), birth_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through the overridden accept, so a name is checked before the dialog can close with
    // Accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &PersonDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PersonDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // With all selected, typing replaces the proposed name at once.
    name_->setFocus();
    name_->selectAll();
}

QString PersonDialog::ProblemText(NameProblem problem)
{
    switch (problem) {
    case NameProblem::Empty: return tr("Please give a name.");
    case NameProblem::TooLong: return tr("The name is too long: at most %1 characters.").arg(kLongestName);
    case NameProblem::Taken: return tr("Someone of that name is in the list already.");
    case NameProblem::NotText: return tr("The name holds characters that cannot be kept.");
    }
    // Reached only by a value outside the four problems handled above.
    return {};
}

Person PersonDialog::Result() const
{
    const QDate date = birth_->date();
    // The name is trimmed here, and the date is turned back into a serial from its parts.
    return {TrimmedName(name_->text().toStdString()), *SerialFromParts(date.year(), date.month(), date.day())};
}

void PersonDialog::accept()
{
    // A bad name is refused with its reason; what was typed stays.
    if (const auto problem = NameProblemOf(name_->text().toStdString(), people_, editing_)) {
        // The reason goes under the form and into the name field's accessible description, so a
        // screen reader reads it; returning keeps the dialog open.
        problem_->setText(ProblemText(*problem));
        problem_->show();
        name_->setAccessibleDescription(problem_->text());
        name_->setFocus();
        return;
    }
    // Only a name that NameProblemOf finds nothing wrong with gets here.
    QDialog::accept();
}

}  // namespace ondrix
