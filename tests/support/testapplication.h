// SPDX-License-Identifier: MIT
// The window tests run with the program's own application set-up.
#pragma once

#include <QApplication>

#include "ui/window/programstart.h"

namespace ondrix::testing {

inline void SetUpTestApplication()
{
    SetUpApplication(*static_cast<QApplication *>(QCoreApplication::instance()));
}

}  // namespace ondrix::testing
