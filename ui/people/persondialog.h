// SPDX-License-Identifier: MIT
// The small form of People: a person's name and birth date, checked before it is accepted.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "core/people.h"

class QDateEdit;
class QLabel;
class QLineEdit;

namespace ondrix {

class PersonDialog : public QDialog {
    Q_OBJECT
public:
    // editing is the index in people of the person edited, nothing for a new one.
    PersonDialog(const QString &title, Person proposed, const std::vector<Person> &people,
                 std::optional<std::size_t> editing, QWidget *parent);

    Person Result() const;

    // What is wrong with the name in the user's words; empty when it may be kept.
    static QString ProblemText(NameProblem problem);

    void accept() override;

private:
    QLineEdit *name_;
    QDateEdit *birth_;
    QLabel *problem_;
    const std::vector<Person> &people_;
    std::optional<std::size_t> editing_;
};

}  // namespace ondrix
