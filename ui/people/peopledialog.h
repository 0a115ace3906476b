// SPDX-License-Identifier: MIT
// The People dialog: the people the user keeps, with their birth dates and days lived; adds,
// edits, removes, shows one on the chart and compares two.
#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "core/appstate.h"
#include "storage/peoplefile.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ondrix {

class AppStateModel;

class PeopleDialog : public QDialog {
    Q_OBJECT
public:
    // The list is the model's; each change is kept in the people file in folder.
    PeopleDialog(AppStateModel &model, std::filesystem::path folder, QWidget *parent);

    void Add();
    void Edit();
    void Remove();
    void Show();
    void Compare();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Fill();
    // Index in people_ of the selected row; -1 when none.
    int Selected() const;
    void SelectName(const std::string &name);
    void UpdateButtons();
    // Applies the change to the list as the file holds it (another copy may have changed it) and
    // makes that the list shown; false, after saying why, when it could not be kept.
    bool Save(const PeopleChange &change);
    QString Problem(const PeopleChange &change, const PeopleChanged &changed) const;

    AppStateModel &model_;
    std::filesystem::path folder_;
    std::vector<Person> people_;  // as the list shows them, in the user's alphabet
    QTreeWidget *list_;
    QLabel *status_;
    QPushButton *add_, *edit_, *remove_, *show_, *compare_;
};

}  // namespace ondrix
