// What every run of the window sets up before the window is made: style, fonts, names, icon.
#pragma once

class QApplication;

namespace ondrix {

void SetUpApplication(QApplication &app);

}  // namespace ondrix
