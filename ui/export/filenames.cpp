// SPDX-License-Identifier: MIT
#include "ui/export/filenames.h"

#include <QDir>

namespace ondrix {

QString FolderOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString FileNamePart(const std::string &names)
{
    // Within the 255 bytes file systems allow a name, with room for what is proposed around it.
    constexpr qsizetype kLongestPart = 200;
    QString part;
    qsizetype bytes = 0;
    for (const char32_t c : QString::fromStdString(names).toUcs4()) {
        // A name steers no path and no reading: separators, characters file systems refuse,
        // controls and format characters (an override that shows "exe.pdf" as "fdp.exe") become "_".
        const QChar::Category kind = QChar::category(c);
        const bool refused = c < 0x20 || (c < 0x80 && QStringLiteral("/\\:*?\"<>|").contains(QChar(c)))
                             || kind == QChar::Other_Control || kind == QChar::Other_Format
                             || kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph;
        const QString kept = refused ? QStringLiteral("_") : QString::fromUcs4(&c, 1);
        bytes += kept.toUtf8().size();
        if (bytes > kLongestPart)
            break;
        part += kept;
    }
    while (part.startsWith(QLatin1Char('.')))
        part[0] = QLatin1Char('_');
    return part;
}

}  // namespace ondrix
