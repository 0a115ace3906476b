// Writing a file whole or not at all: what the chart's saves and exports write through.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace ondrix {

class WholeFile {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
public:
    enum class Mode {
        Whole,               // beside the target, renamed over it only when complete
        InPlaceWhereNeeded,  // the same, or over the file itself where its folder cannot be written
    };
    // Its bytes counted on the way out: a write cut short by a full disk is not always reported
    // as an error. False, with the reason in error, on any failure; an existing file is then left
    // as it was (written whole), or may be cut short (in place).
    static bool Write(const QString &file, const QByteArray &bytes, QString *error, Mode mode = Mode::Whole);
};

}  // namespace ondrix
