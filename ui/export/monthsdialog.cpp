// SPDX-License-Identifier: MIT
#include "ui/export/monthsdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/widgets/countspinbox.h"

namespace ondrix {

MonthsDialog::MonthsDialog(const QString &title, const QString &question, int initial, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("months"));
    // The question first among the dialog's labels, as it is read.
    auto *label = new QLabel(question, this);
    // Wider than the answers allowed, so that a wrong one is refused with a word, not in silence.
    count_ = new CountSpinBox(kFewest, kMost, this);
    problem_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setValue(initial);
    label->setBuddy(count_);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setStyleSheet(QStringLiteral("color: #a40000"));
    problem_->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &MonthsDialog::Check);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(count_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    count_->selectAll();
}

int MonthsDialog::Months() const { return count_->value(); }

void MonthsDialog::Check()
{
    if (count_->value() >= kFewest && count_->value() <= kMost) {
        accept();
        return;
    }
    problem_->setText(tr("%1 is not a number of months from 1 to 60.").arg(count_->value()));
    problem_->show();
    count_->setAccessibleDescription(problem_->text());
    count_->selectAll();
    count_->setFocus();
}

}  // namespace ondrix
