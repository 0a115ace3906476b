// SPDX-License-Identifier: MIT
#include "ui/export/savewithdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "ui/export/filewriter.h"
#include "ui/widgets/plainmessage.h"

namespace ondrix {

SaveWithDialog::SaveWithDialog(QWidget *parent, QString title, QList<Format> formats,
                               std::filesystem::path settingsFolder)
    : parent_(parent), title_(std::move(title)), formats_(std::move(formats)), settingsFolder_(std::move(settingsFolder))
{
}

std::optional<SaveWithDialog::Format> SaveWithDialog::FormatOf(const QString &file) const
{
    const QString suffix = QFileInfo(file).suffix();
    for (const Format &format : formats_)
        if (suffix.compare(format.suffix, Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

std::optional<QString> SaveWithDialog::AskFile(const QString &proposed) const
{
    QStringList filters;
    for (const Format &format : formats_)
        filters << format.filter;
    const auto formatOf = [this, filters](const QString &filter) {
        return formats_[std::max<qsizetype>(0, filters.indexOf(filter))];
    };
    QFileDialog dialog(parent_, title_, proposed);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The proposed name's format is the one offered first.
    const Format proposedFormat = FormatOf(proposed).value_or(formats_.constFirst());
    dialog.setDefaultSuffix(proposedFormat.suffix);
    dialog.selectNameFilter(proposedFormat.filter);
    // Asked after the dialog, once the name's suffix is settled, about the file that will be
    // written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The typed name and folder stay; only the suffix follows the format chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const QString suffix = formatOf(filter).suffix;
        dialog.setDefaultSuffix(suffix);
        const QFileInfo typed(dialog.selectedFiles().value(0));
        if (!typed.fileName().isEmpty())
            dialog.selectFile((FormatOf(typed.fileName()) ? typed.completeBaseName() : typed.fileName())
                              + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString file = dialog.selectedFiles().constFirst();
    // A name whose suffix names no format ("chart.v2") takes the chosen format's.
    if (!FormatOf(file))
        file += QLatin1Char('.') + formatOf(dialog.selectedNameFilter()).suffix;
    return file;
}

std::optional<QString> SaveWithDialog::Save(const QString &proposed, const Contents &contents,
                                            const QString &failure) const
{
    const auto file = AskFile(proposed);
    if (!file)
        return std::nullopt;
    const auto mode = ConfirmTarget(parent_, title_, *file);
    if (!mode)
        return std::nullopt;
    QString error;
    const QByteArray bytes = contents(*file, &error);
    if (bytes.isEmpty() || !FileWriter::Write(*file, bytes, settingsFolder_, &error, *mode)) {
        WarnPlain(parent_, title_, failure.arg(QDir::toNativeSeparators(*file), error));
        return std::nullopt;
    }
    return file;
}

std::optional<WholeFile::Mode> SaveWithDialog::ConfirmTarget(QWidget *parent, const QString &title, const QString &file)
{
    const QFileInfo target(file);
    const bool exists = target.exists() || target.isSymLink();
    if (!exists)
        return WholeFile::Mode::Whole;
    // Written beside and renamed over, a file needs a folder it may write in; where it may write
    // only the file itself, it is written in place, after asking.
    const bool wholeImpossible = !QFileInfo(target.absolutePath()).isWritable() && target.isWritable();
    const QString where = target.isSymLink() ? tr("%1 (a link to %2)").arg(target.fileName(), target.symLinkTarget())
                                              : target.fileName();
    const QString question =
        wholeImpossible ? tr("%1 already exists, in a folder where it cannot be replaced whole.\n"
                             "Do you want to write over it in place?")
                              .arg(where)
                        : tr("%1 already exists.\nDo you want to replace it?").arg(where);
    if (AskPlain(parent, title, question) != QMessageBox::Yes)
        return std::nullopt;
    return wholeImpossible ? WholeFile::Mode::InPlaceWhereNeeded : WholeFile::Mode::Whole;
}

}  // namespace ondrix
