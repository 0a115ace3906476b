// SPDX-License-Identifier: MIT
// "ondrix --open --person NAME --date DATE": the window, started on that person and day, as the
// desktop's search opens it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>

#include "core/dates.h"

namespace ondrix {

struct OpenRequest {
    std::optional<std::string> person;  // a name from the list, matched in any case
    std::optional<DateSerial> day;
};

// The request among the program's arguments (its name first), or why they are none: a line for
// standard error.
std::variant<OpenRequest, QString> OpenRequestOf(const QStringList &arguments);

}  // namespace ondrix
