// SPDX-License-Identifier: MIT
#include "ui/settings/settingspage.h"

#include "ui/settings/coloreditor.h"
#include "ui/widgets/widgetcolors.h"
#include "ui/settings/dateentry.h"
#include "ui/widgets/geometry.h"

namespace ondrix {

namespace {

namespace layout {
constexpr Twips Picture3{90, 180, 6000, 4245};  // relative to the page
}  // namespace layout

}  // namespace

SettingsPage::SettingsPage(AppStateModel &model, QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    SetBackColor(this, palette().color(QPalette::Button));  // the face colour, as its table says
    Picture3 = Named(Place(new QWidget(this), layout::Picture3), "Picture3");
    // The date entry first: it comes first in the Tab chain and hands the focus on to the
    // editor's red slider.
    dateEntry = new DateEntry(model, Picture3);
    colorEditor = new ColorEditor(model, Picture3);
    dateEntry->SetFocusAfterField(colorEditor->RedSlider());
}

QWidgetList SettingsPage::FocusOrder() const { return dateEntry->FocusOrder() + colorEditor->FocusOrder(); }

}  // namespace ondrix
