// SPDX-License-Identifier: MIT
#include "ui/reminder/keptcalendardialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace ondrix {

namespace {

// A path or a URL is text, never markup.
QLabel *PlainLabel(const QString &text, QWidget *parent)
{
    // Plain text keeps the characters of a path or URL from being read as rich text, and word wrap
    // lets the long sentences fit the dialog's width.
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

KeptCalendarDialog::KeptCalendarDialog(const QString &file, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Keep My Calendar Current"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PlainLabel(tr("Ondrix keeps the crucial days of everyone in your list of people, for the next twelve "
                                    "months, in this file, and rewrites it whenever they change:"),
                                 this));
    auto *pathRow = new QHBoxLayout;
    // The path shows with the platform's separators, read-only so it can be selected or copied but
    // not edited.
    auto *path = new QLineEdit(QDir::toNativeSeparators(file), this);
    path->setObjectName(QStringLiteral("keptCalendarPath"));
    path->setReadOnly(true);
    path->setAccessibleName(tr("The calendar's file"));
    // Wide enough for the whole path in the field's own font, plus 16 pixels of room, so the path
    // is not cut off when the dialog first shows.
    path->setMinimumWidth(path->fontMetrics().horizontalAdvance(path->text()) + 16);
    auto *copy = new QPushButton(tr("Copy"), this);
    copy->setObjectName(QStringLiteral("copyKeptCalendarPath"));
    copy->setAccessibleDescription(tr("Copies the file's path"));
    // The path is copied as the field shows it, with native separators; the field and the button
    // are both children of the dialog, so the captured pointer lives as long as the button.
    connect(copy, &QPushButton::clicked, this, [path] { QGuiApplication::clipboard()->setText(path->text()); });
    pathRow->addWidget(path, 1);
    pathRow->addWidget(copy);
    layout->addLayout(pathRow);
    layout->addWidget(PlainLabel(tr("Then, in your calendar program:"), this));
    // FullyEncoded percent-encodes spaces and other characters, giving a file URL that can be
    // pasted as it stands into the last step's program.
    const QString url = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    const QStringList steps{
        tr("GNOME Calendar and Evolution: add a calendar from this file."),
        tr("KOrganizer: add an iCal file calendar for this file, with \u201cMonitor file\u201d on."),
        tr("Thunderbird: add a network calendar at %1").arg(url),
    };
    // All steps go in one label, each after a bullet: three steps a, b, c give "• a", "• b" and "•
    // c" on three lines.
    auto *list = PlainLabel(QStringLiteral("\u2022 ") + steps.join(QStringLiteral("\n\u2022 ")), this);
    list->setObjectName(QStringLiteral("keptCalendarSteps"));
    // Mouse selection lets the URL in the last step be copied out of the label.
    list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close in a button box emits rejected, so the dialog closes through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace ondrix
