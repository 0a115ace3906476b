// SPDX-License-Identifier: MIT
#include "ui/widgets/widgetcolors.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>


namespace ondrix {

void SetBackColor(QWidget *widget, QColor color)
{
    // Only the role this kind of control fills with, so that children keep their own look.
    QPalette palette = widget->palette();
    // Line edits and scroll areas paint their content with the Base role, so that role takes the
    // colour. Any other widget takes it in its own backgroundRole.
    const bool textArea = qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractScrollArea *>(widget);
    palette.setColor(textArea ? QPalette::Base : widget->backgroundRole(), color);
    widget->setPalette(palette);
    // Without this the widget does not fill its background from the palette, and the parent's
    // colour shows through.
    widget->setAutoFillBackground(true);
}

// Converted to a QColor, so both overloads fill the same role.
void SetBackColor(QWidget *widget, ColorRef color) { SetBackColor(widget, ToQColor(color)); }

void SetTextColor(QWidget *widget, QColor color)
{
    QPalette palette = widget->palette();
    // The three text roles cover labels, buttons and editable text; the other roles keep their
    // colours.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void TellDescription(QWidget *control, const QString &description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

}  // namespace ondrix
