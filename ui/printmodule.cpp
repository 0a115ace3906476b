#include "ui/printmodule.h"

#include <QDir>
#include <QLibrary>

namespace ondrix {

PrintChartFunction LoadPrintModule(const QString &folder, QString *error)
{
    // Only the program's own folder is looked in, never the library search path. Once resolved
    // the module stays loaded: the print support library it brings is not made to be unloaded.
    QLibrary module(QDir(folder).filePath(QLatin1String(kPrintModule) + QLatin1String(".so")));
    const auto entry = reinterpret_cast<PrintChartFunction>(module.resolve(kPrintChartEntry));
    if (!entry && error)
        *error = module.errorString();
    return entry;
}

}  // namespace ondrix
