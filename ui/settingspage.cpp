#include "ui/settingspage.h"

#include <QPushButton>

#include "ui/coloreditor.h"
#include "ui/controls.h"
#include "ui/dateentry.h"
#include "ui/geometry.h"

namespace ondrix {

namespace {

namespace layout {
constexpr Twips Picture3{90, 180, 6000, 4245};  // relative to the page
}  // namespace layout

}  // namespace

SettingsPage::SettingsPage(AppState &state, QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    SetBackColor(this, palette().color(QPalette::Button));  // the face colour, as its table says
    Picture3 = Place(new QWidget(this), layout::Picture3);
    // The date entry first: it comes first in the Tab chain and hands the focus on to the
    // editor's red slider.
    dateEntry = new DateEntry(state, Picture3);
    colorEditor = new ColorEditor(state, Picture3);
    dateEntry->SetFocusAfterField(colorEditor->hsbColor[1]);
}

QWidgetList SettingsPage::FocusOrder() const
{
    QWidgetList order;
    for (int i = 1; i <= 3; ++i)
        order << dateEntry->vscBirthdate[static_cast<std::size_t>(i)];
    for (int i = 1; i <= 3; ++i)
        order << dateEntry->vscDate[static_cast<std::size_t>(i)];
    order << dateEntry->cmdSystemDate;
    for (int slot = 1; slot <= 6; ++slot)
        order << colorEditor->optColor[static_cast<std::size_t>(slot)];
    for (int i = 1; i <= 3; ++i)
        order << colorEditor->hsbColor[static_cast<std::size_t>(i)];
    return order;
}

}  // namespace ondrix
