// SPDX-License-Identifier: MIT
#include "ui/about/aboutpage.h"

#include <QDesktopServices>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/textdecode.h"
#include "storage/abouttext.h"
#include "ui/widgets/widgetcolors.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/geometry.h"
#include "ui/workarounds/rawimage.h"

namespace ondrix {

namespace {

namespace layout {
// These are control rectangles given as Twips, turned into pixel geometry through toPixels where
// each control is placed.
constexpr Twips Picture2{45, 135, 6300, 4320};
constexpr Twips Text1{225, 2070, 5865, 1995};
constexpr Twips cmdWebsite{4230, 1575, 1815, 285};
}  // namespace layout

constexpr FontSpec kTextFont{"Courier New", 9, true};

// The 2x picture serves dense screens.
QImage AboutPicture(qreal devicePixelRatio)
{
    // Any ratio above 1, such as 1.25 or 3, takes the 2x picture. A ratio of 2.0 halves its
    // logical size, so both pictures lay out alike.
    const bool dense = devicePixelRatio > 1.0;
    QImage image =
        RawImage(dense ? QStringLiteral(":/about@2x.raw") : QStringLiteral(":/about.raw"));
    image.setDevicePixelRatio(dense ? 2.0 : 1.0);
    return image;
}

}  // namespace

PictureBox::PictureBox(QImage picture, QWidget *parent) : QWidget(parent), picture_(std::move(picture))
{
    // The box takes the picture's device-independent size here only; SetPicture keeps this size.
    resize(picture_.deviceIndependentSize().toSize());
    // The picture covers the whole box, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    // This schedules a repaint with the new picture.
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // drawImage honours the image's device pixel ratio, so the 2x picture fills the same logical
    // area as the 1x one.
    painter.drawImage(QPoint(0, 0), picture_);
}

AboutPage::AboutPage(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    SetBackColor(this, palette().color(QPalette::Button));  // the face colour, as its table says

    // The picture box is made first because the text box and the button are its children and are
    // drawn over it.
    Picture2 = new PictureBox(AboutPicture(devicePixelRatioF()), this);
    Picture2->move(layout::Picture2.toPixels().topLeft());
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(tr("The name Ondrix in flaming letters over green, with the three cycles: "
                                   "physical 23 days, emotional 28, intellectual 33"));

    // The font goes on before the text, so the text is laid out once.
    Text1 = Named(new QPlainTextEdit(Picture2), "Text1");
    Text1->setFont(MakeFont(kTextFont));
    // The placeholder text stays until LoadAboutText replaces it.
    Text1->setPlainText(QStringLiteral("Text1"));
    Text1->setGeometry(layout::Text1.toPixels());
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setTabChangesFocus(true);
    Text1->setAccessibleName(tr("About Ondrix"));
    Text1->setAccessibleDescription(tr("The text about the program"));
    // The viewport paints the text area itself, so it needs the green background as well as the
    // widget.
    SetBackColor(Text1, QColor(0, 255, 0));
    SetBackColor(Text1->viewport(), QColor(0, 255, 0));
    SetTextColor(Text1, QColor(Qt::black));

    cmdWebsite = Named(Place(new QPushButton(QStringLiteral("Visit Website"), Picture2), layout::cmdWebsite), "cmdWebsite");
    cmdWebsite->setAccessibleName(tr("Visit Website"));
    connect(cmdWebsite, &QPushButton::clicked, this, &AboutPage::cmdWebsite_Click);
}

void AboutPage::LoadAboutText(const std::filesystem::path &file)
{
    // The file's bytes are decoded, their long lines broken, and the result handed to the box as
    // UTF-8.
    const std::string text = BreakLongLines(DecodeAboutText(ReadAboutFile(file)));
    Text1->setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// The picture is rebuilt for the new ratio; the box keeps its size.
void AboutPage::UsePixelRatio(qreal devicePixelRatio) { Picture2->SetPicture(AboutPicture(devicePixelRatio)); }

// Tab reaches the button first, then the text.
QWidgetList AboutPage::FocusOrder() const { return {cmdWebsite, Text1}; }

void AboutPage::cmdWebsite_Click()
{
    // Whatever the desktop makes of it goes unnoticed.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebsiteAddress)));
}

}  // namespace ondrix
