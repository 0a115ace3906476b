/*
 * Writes bytes through QSaveFile, which replaces the target only on commit; a failed step cancels
 * the save and reports why.
 */
#include "ui/wholefile.h"

#include <QSaveFile>

namespace ondrix {

bool WholeFile::Write(const QString &file, const QByteArray &bytes, QString *error, Mode mode)
{
    QSaveFile out(file);
    out.setDirectWriteFallback(mode == Mode::InPlaceWhereNeeded);
    // Stops at the first failing step; the size checks catch a short write that is reported as no
    // error.
    const bool saved = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush()
        && out.size() == bytes.size() && out.commit();
    if (!saved) {
        if (error)
            *error = out.error() != QFileDevice::NoError ? out.errorString()
                                                         : tr("Only part of it could be written; the disk may be full.");
        out.cancelWriting();
    }
    return saved;
}

}  // namespace ondrix
