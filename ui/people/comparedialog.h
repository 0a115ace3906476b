// SPDX-License-Identifier: MIT
// How well two people's rhythms fit, cycle by cycle, with a way to see it on the chart.
#pragma once

#include <QDialog>

#include "core/people.h"

namespace ondrix {

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    // What exec() gives when the user asks to see the comparison on the chart.
    static constexpr int kShowOnChart = 2;

    CompareDialog(const Person &shown, const Person &other, QWidget *parent);

    // "Physical: 83 %" and so on, then "Mean: 61 %"; the same lines as the command line prints.
    static QStringList Lines(const Person &a, const Person &b);
};

}  // namespace ondrix
