// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

#include "core/colors.h"
#include "ui/chart/qcolor.h"

class QWidget;

namespace ondrix {

// Fills the widget's background with the colour (check boxes, labels, panels).
void SetBackColor(QWidget *widget, ColorRef color);
void SetBackColor(QWidget *widget, QColor color);
void SetTextColor(QWidget *widget, QColor color);

// What assistive tools read after a control's name. The toolkit tells them of every change, so an
// unchanged text is not set again.
void TellDescription(QWidget *control, const QString &description);

}  // namespace ondrix
