// SPDX-License-Identifier: MIT
// Where a file the user saves goes: the file dialog, the question before anything is replaced,
// the write, and the message when it fails. Every Save As of the program goes through it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "storage/wholefile.h"

class QWidget;

namespace ondrix {

class SaveWithDialog {
    Q_DECLARE_TR_FUNCTIONS(SaveWithDialog)
public:
    struct Format {
        QString filter;  // "PNG images (*.png)"
        QString suffix;  // "png"
    };
    // What the file holds, made for the file chosen; empty, with the reason in error, when it
    // cannot be made.
    using Contents = std::function<QByteArray(const QString &file, QString *error)>;

    // formats in the dialog's order; the proposed name's suffix chooses the one offered first.
    // Nothing is written over the program's own files in settingsFolder.
    SaveWithDialog(QWidget *parent, QString title, QList<Format> formats, std::filesystem::path settingsFolder = {});

    // Asks where, asks before anything is replaced, then writes the file whole. The file
    // written; nothing when the user declined, or when the write failed, which is told with
    // failure (a whole sentence: %1 the file, %2 the reason).
    std::optional<QString> Save(const QString &proposed, const Contents &contents, const QString &failure) const;

    // Asks before an existing file (or link) is replaced, naming it; and, where its folder
    // cannot be written, whether to write over it in place. Nothing when the user declines.
    static std::optional<WholeFile::Mode> ConfirmTarget(QWidget *parent, const QString &title, const QString &file);

private:
    std::optional<QString> AskFile(const QString &proposed) const;
    // The format whose suffix the file's name ends in, in any case.
    std::optional<Format> FormatOf(const QString &file) const;

    QWidget *parent_;
    QString title_;
    QList<Format> formats_;
    std::filesystem::path settingsFolder_;
};

}  // namespace ondrix
