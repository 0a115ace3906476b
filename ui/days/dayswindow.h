// The Days window: the days from the chart's date as a table, with the crucial days alone, the
// further cycles, and the table copied, saved as CSV or printed.
#pragma once

#include <QWidget>

#include "core/appstate.h"

class QCheckBox;
class QComboBox;
class QPrinter;
class QTableView;

namespace ondrix {

class DaysModel;

class DaysWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, over window; it reads the state whenever the chart is drawn.
    DaysWindow(const AppState &state, QWidget *window);

    // The rows again when whose or which days they are has changed.
    void Refresh();

    // The selected rows (all when none is) as tab-separated text with a header row.
    QString SelectionText() const;
    void Copy();
    void SaveAs();
    void Print();
    void PrintTo(QPrinter &printer) const;
    QString ProposedFileName() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Fill();

    const AppState &state_;
    DaysModel *model_;
    QTableView *table_;
    QComboBox *span_;
    QCheckBox *crucialOnly_, *moreCycles_;
    DateSerial birth_ = 0, first_ = 0;
};

}  // namespace ondrix
