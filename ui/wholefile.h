// Writing a file whole or not at all: what the chart's saves and exports write through.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace ondrix {

class WholeFile {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
public:
    // Written beside the target and renamed over it only when complete, its bytes counted on the
    // way out: a write cut short by a full disk is not always reported as an error. False, with
    // the reason in error, on any failure; an existing file is then left as it was.
    static bool Write(const QString &file, const QByteArray &bytes, QString *error);
};

}  // namespace ondrix
