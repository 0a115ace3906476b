// Finding the printing module beside the program.
#pragma once

#include <QString>

#include "ui/print/chartprinting.h"

namespace ondrix {

// The module's entry, loaded from folder; nullptr, with the reason in error, when it cannot be.
PrintChartFunction LoadPrintModule(const QString &folder, QString *error);

}  // namespace ondrix
