// The People dialog: the people the user keeps, with their birth dates and days lived; adds,
// edits, removes, shows one on the chart and compares two.
#pragma once

#include <QDialog>
#include <functional>

#include "core/appstate.h"
#include "storage/peoplefile.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ondrix {

class PeopleDialog : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        // The list changed: keep the change, and show the list as kept; empty when done, else why not.
        std::function<QString(const PeopleChange &)> save;
        std::function<void(const Person &)> show;        // make that person the one shown
        std::function<void(const Person &)> compare;     // draw that person beside the shown one
    };
    PeopleDialog(AppState &state, Actions actions, QWidget *parent);

    void Add();
    void Edit();
    void Remove();
    void Show();
    void Compare();

private:
    void Fill();
    // Index in state_.People of the selected row; -1 when none.
    int Selected() const;
    void SelectName(const std::string &name);
    void UpdateButtons();
    bool Save(const PeopleChange &change);

    AppState &state_;
    Actions actions_;
    QTreeWidget *list_;
    QLabel *status_;
    QPushButton *add_, *edit_, *remove_, *show_, *compare_;
};

}  // namespace ondrix
