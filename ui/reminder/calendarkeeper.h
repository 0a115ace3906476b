// SPDX-License-Identifier: MIT
// The calendar kept current: a file that calendar programs watch, holding the crucial days of the
// year ahead. It is on while the file exists, whoever made it; the window rewrites it from its
// first frame on and after every change of the people.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace ondrix {

class AppStateModel;

class CalendarKeeper : public QObject {
    Q_OBJECT
public:
    explicit CalendarKeeper(AppStateModel &model, QObject *parent = nullptr);

    // ~/.local/share/ondrix/crucial-days.ics, or where XDG_DATA_HOME says.
    static QString FilePath();
    static bool IsOn();
    // Makes the file, kept current from then on, or removes it; false, with the reason in the
    // user's language in error, when it could not.
    bool Set(bool on, QString *error);
    // Once the window has drawn its first frame: the file brought up to date now, and again after
    // every change of the people (and of the birth date, which stands for an empty list).
    void Start();
    // Rewrites the file, while it is on, when what it should hold has changed; false, with the
    // reason in error when given, when it could not be written.
    bool KeepCurrent(QString *error = nullptr);

private:
    AppStateModel &model_;
    bool started_ = false;
};

}  // namespace ondrix
