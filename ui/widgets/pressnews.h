// SPDX-License-Identifier: MIT
// What a press did, told on the button pressed. Qt 6.4 has no announcement: the button, which
// holds the focus, carries the news in its description, and the change is told to assistive
// tools. Every press is told, also one that brings back a date told before; when the focus leaves,
// the button's description is its purpose again, so that a button reached by Tab never speaks
// an old date (or another person's values). A button pressed by its mnemonic takes the focus, so
// that its news is heard.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ondrix {

class PressNews : public QObject {
    Q_OBJECT
public:
    // Owned by button, whose description between presses is purpose.
    PressNews(QWidget *button, QString purpose);

    // The press's news, heard now.
    void Tell(const QString &news);
    // The news object of a button, if it has one.
    static PressNews *Of(QWidget *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *button_;
    QString purpose_;
};

}  // namespace ondrix
