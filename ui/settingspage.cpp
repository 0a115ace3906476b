#include "ui/settingspage.h"

#include <QButtonGroup>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/geometry.h"

namespace ondrix {

namespace {

// Places and sizes in twips, relative to Picture3 (the channel rows to picColor).
namespace layout {
constexpr Twips Picture3{90, 180, 6000, 4245};
constexpr Twips Label1Birth{0, 45, 6060, 240};
constexpr Twips Label2Birth{180, 315, 2205, 195};
constexpr Twips Label1Current{0, 855, 6060, 240};
constexpr Twips Label2Current{180, 1080, 2205, 195};
constexpr int kBirthRowTop = 540, kCurrentRowTop = 1305, kSlashOffset = 45;
constexpr std::array<int, 4> kFieldLeft{0, 0, 900, 1800};
constexpr std::array<int, 4> kFieldWidth{0, 510, 510, 735};
constexpr std::array<int, 4> kSpinLeft{0, 495, 1395, 2520};
constexpr std::array<int, 3> kSlashLeft{0, 765, 1665};
constexpr int kFieldHeight = 240, kSpinSize = 240, kSlashWidth = 75, kSlashHeight = 195;
constexpr Twips cmdSystemDate{0, 1620, 2760, 330};
constexpr Twips lblDays{0, 1980, 2775, 240};
constexpr Twips Label1Colors{0, 2340, 6270, 240};
constexpr int kSelectorTop = 2655, kSelectorStep = 270;
constexpr int kSelectorWidth = 1950, kSelectorHeight = 240;
constexpr Twips picColor{1980, 2655, 4020, 1590};
constexpr int kChannelTop = 315, kChannelStep = 315;
constexpr Twips lblColor{585, 0, 645, 300};
constexpr Twips hsbColor{1260, 0, 2130, 285};
}  // namespace layout

// Per position: 1 month, 2 day, 3 year.
struct FieldLimit {
    int longest;  // characters
    int lowest, highest;
    int spinBottom, spinTop, spinStart;
};
constexpr std::array<FieldLimit, 4> kFieldLimits{{
    {},
    {2, 1, 12, 1, 12, 12},
    {2, 1, 31, 1, 31, 1},
    {4, 1, 3000, 0, 3000, 3000},
}};

const std::array<QString, 4> kFieldTips{QString(), QStringLiteral("Month"), QStringLiteral("Day"),
                                        QStringLiteral("Year")};
const std::array<QString, 7> kSlotNames{QString(),
                                        QStringLiteral("Background"),
                                        QStringLiteral("Axes"),
                                        QStringLiteral("Ruler"),
                                        QStringLiteral("Emotional Cycle"),
                                        QStringLiteral("Physical Cycle"),
                                        QStringLiteral("Intellectual Cycle")};
const std::array<QString, 4> kChannelNames{QString(), QStringLiteral("Red"), QStringLiteral("Green"),
                                           QStringLiteral("Blue")};
const std::array<QColor, 4> kChannelColors{QColor(), QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};

constexpr FontSpec kHeadingFont{"Verdana", 9.75, false, true};
constexpr FontSpec kChannelFont{"MS Sans Serif", 9.75, true};

const QString kBirthHeading = QStringLiteral("Birthdate") + QString(70, QLatin1Char(' '));
const QString kCurrentHeading = QStringLiteral("Current Date") + QString(65, QLatin1Char(' '));
const QString kColorsHeading = QStringLiteral("Graph Colors") + QString(67, QLatin1Char(' '));
const QString kColumnHeadings = QStringLiteral("mm") + QString(16, QLatin1Char(' ')) + QStringLiteral("dd") +
                                QString(17, QLatin1Char(' ')) + QStringLiteral("yyyy");

// Placed at its table size: the caption fits, and its font is not loaded before the page shows.
QLabel *MakeHeading(const QString &text, const Twips &where, QWidget *parent)
{
    auto *label = Place(new RuleLabel(text, parent), where);
    label->setFont(MakeFont(kHeadingFont));
    return label;
}

QLabel *MakeAutoLabel(const QString &text, const Twips &where, QWidget *parent)
{
    auto *label = Place(new QLabel(text, parent), where);
    label->resize(label->sizeHint());
    return label;
}

// A decimal number without blanks, sign or leading zeros, within its position's limits.
bool Acceptable(const QString &text, const FieldLimit &limit)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    if (text.size() > limit.longest)
        return false;
    const int value = text.isEmpty() ? 0 : text.toInt();
    return value >= limit.lowest && value <= limit.highest;
}

}  // namespace

QString DateFieldGroup::JoinedText() const
{
    return fields[1]->text() + QLatin1Char('/') + fields[2]->text() + QLatin1Char('/') + fields[3]->text();
}

SettingsPage::SettingsPage(AppState &state, QWidget *parent) : QFrame(parent), state_(state)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    Picture3 = Place(new QWidget(this), layout::Picture3);
    BuildDateEntry();
    BuildColorEditor();
}

void SettingsPage::BuildDateEntry()
{
    MakeHeading(kBirthHeading, layout::Label1Birth, Picture3);
    MakeAutoLabel(kColumnHeadings, layout::Label2Birth, Picture3);
    MakeHeading(kCurrentHeading, layout::Label1Current, Picture3);
    MakeAutoLabel(kColumnHeadings, layout::Label2Current, Picture3);

    const auto makeRow = [this](DateFieldGroup &group, std::array<DateField *, 4> &fields,
                                std::array<SpinButton *, 4> &spins, int top, const QString &what) {
        for (int i = 1; i <= 3; ++i) {
            const auto at = static_cast<std::size_t>(i);
            const FieldLimit &limit = kFieldLimits[at];
            fields[at] = Place(new DateField(Picture3),
                               Twips{layout::kFieldLeft[at], top, layout::kFieldWidth[at], layout::kFieldHeight});
            fields[at]->setToolTip(kFieldTips[at]);
            fields[at]->setAccessibleName(what + QLatin1Char(' ') + kFieldTips[at].toLower());
            spins[at] = Place(new SpinButton(limit.spinBottom, limit.spinTop, limit.spinStart, Picture3),
                              Twips{layout::kSpinLeft[at], top, layout::kSpinSize, layout::kSpinSize});
            spins[at]->setAccessibleName(what + QLatin1Char(' ') + kFieldTips[at].toLower());
            group.fields[at] = fields[at];
            group.spins[at] = spins[at];
        }
        for (int slash = 1; slash <= 2; ++slash)
            MakeAutoLabel(QStringLiteral("/"),
                          Twips{layout::kSlashLeft[static_cast<std::size_t>(slash)], top + layout::kSlashOffset,
                                layout::kSlashWidth, layout::kSlashHeight},
                          Picture3);
    };
    makeRow(birth_, txtBirthdate, vscBirthdate, layout::kBirthRowTop, QStringLiteral("Birth"));
    makeRow(current_, txtDate, vscDate, layout::kCurrentRowTop, QStringLiteral("Current"));
    birth_.accepted = &state_.BirthParts;
    current_.accepted = &state_.DateParts;

    cmdSystemDate = Place(new QPushButton(QStringLiteral("Apply System  Date"), Picture3), layout::cmdSystemDate);
    lblDays = Place(new QLabel(QStringLiteral("You have lived "), Picture3), layout::lblDays);

    for (int i = 1; i <= 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        connect(vscBirthdate[at], &SpinButton::Change, this, [this, i] { vscBirthdate_Change(i); });
        connect(vscBirthdate[at], &SpinButton::Scroll, this, [this, i] { vscBirthdate_Scroll(i); });
        connect(vscDate[at], &SpinButton::Change, this, [this, i] { vscdate_Change(i); });
        connect(vscDate[at], &SpinButton::Scroll, this, [this, i] { vscdate_Scroll(i); });
        connect(txtBirthdate[at], &DateField::Change, this, [this, i] { txtBirthdate_Change(i); });
        connect(txtDate[at], &DateField::Change, this, [this, i] { txtdate_Change(i); });
        connect(txtBirthdate[at], &DateField::GotFocus, this, [this, i] { txtBirthdate_GotFocus(i); });
        connect(txtDate[at], &DateField::GotFocus, this, [this, i] { txtDate_GotFocus(i); });
    }
    connect(cmdSystemDate, &QPushButton::clicked, this, &SettingsPage::cmdSystemDate_Click);
}

void SettingsPage::BuildColorEditor()
{
    MakeHeading(kColorsHeading, layout::Label1Colors, Picture3);
    colorGroup_ = new QButtonGroup(this);
    colorGroup_->setExclusive(true);
    for (int slot = 1; slot <= 6; ++slot) {
        auto *selector = Place(new QPushButton(kSlotNames[static_cast<std::size_t>(slot)], Picture3),
                               Twips{0, layout::kSelectorTop + (slot - 1) * layout::kSelectorStep,
                                     layout::kSelectorWidth, layout::kSelectorHeight});
        selector->setCheckable(true);
        selector->setAccessibleName(kSlotNames[static_cast<std::size_t>(slot)] + QStringLiteral(" colour"));
        colorGroup_->addButton(selector, slot);
        optColor[static_cast<std::size_t>(slot)] = selector;
    }
    optColor[1]->setChecked(true);

    picColor = Place(new ColorBox(Picture3), layout::picColor);
    const std::array<int, 4> startValues{0, 0, 56, 0};
    for (int i = 1; i <= 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int top = layout::kChannelTop + (i - 1) * layout::kChannelStep;
        lblColor[at] = Place(new BoxLabel(QString(), picColor),
                             Twips{layout::lblColor.left, top, layout::lblColor.width, layout::lblColor.height});
        lblColor[at]->setFont(MakeFont(kChannelFont));
        SetBackColor(lblColor[at], kChannelColors[at]);
        if (i == 3)
            SetTextColor(lblColor[at], QColor(Qt::white));
        hsbColor[at] = Place(new ColorSlider(startValues[at], picColor),
                             Twips{layout::hsbColor.left, top, layout::hsbColor.width, layout::hsbColor.height});
        hsbColor[at]->setAccessibleName(kChannelNames[at]);
        connect(hsbColor[at], &ColorSlider::Change, this, [this, i] { hsbColor_Change(i); });
        connect(hsbColor[at], &ColorSlider::Scroll, this, [this, i] { hsbColor_Scroll(i); });
    }
    connect(colorGroup_, &QButtonGroup::idClicked, this, &SettingsPage::optColor_Click);
}

// --- Date entry -----------------------------------------------------------------------

void SettingsPage::FillDateFields(DateGroup group, int month, int day, int year)
{
    DateFieldGroup &target = group == DateGroup::Current ? current_ : birth_;
    target.fields[1]->WriteText(QString::number(month));
    target.fields[2]->WriteText(QString::number(day));
    target.fields[3]->WriteText(QString::number(year));
}

struct SettingsPage::Nesting {
    explicit Nesting(SettingsPage &page) : page_(page) { page_.deepest_ = std::max(page_.deepest_, ++page_.depth_); }
    ~Nesting() { --page_.depth_; }
    Nesting(const Nesting &) = delete;
    Nesting &operator=(const Nesting &) = delete;

private:
    SettingsPage &page_;
};

void SettingsPage::SpinChange(DateFieldGroup &group, int index)
{
    const Nesting nesting(*this);
    const auto at = static_cast<std::size_t>(index);
    group.fields[at]->WriteText(QString::number(group.spins[at]->Value()));
}

void SettingsPage::FieldChange(DateFieldGroup &group, int index)
{
    const Nesting nesting(*this);
    const auto at = static_cast<std::size_t>(index);
    const FieldLimit &limit = kFieldLimits[at];
    DateField *field = group.fields[at];
    SpinButton *spin = group.spins[at];
    const QString text = field->text();
    if (!Acceptable(text, limit)) {
        int restore = (*group.accepted)[at];
        // A field that never accepted a value would restore the rejected 0 without end;
        // it takes the nearest limit instead.
        if (restore == 0)
            restore = text.toInt() > limit.highest || text.size() > limit.longest ? limit.highest : limit.lowest;
        field->WriteText(QString::number(restore));
        spin->SetValue(restore);
        return;
    }
    const int value = text.toInt();
    spin->SetValue(value);
    (*group.accepted)[at] = static_cast<std::int16_t>(value);
    RefreshDays();
}

void SettingsPage::vscBirthdate_Change(int Index) { SpinChange(birth_, Index); }
void SettingsPage::vscdate_Change(int Index) { SpinChange(current_, Index); }
void SettingsPage::vscBirthdate_Scroll(int Index) { SpinChange(birth_, Index); }
void SettingsPage::vscdate_Scroll(int Index) { SpinChange(current_, Index); }
void SettingsPage::txtBirthdate_Change(int Index) { FieldChange(birth_, Index); }
void SettingsPage::txtdate_Change(int Index) { FieldChange(current_, Index); }

void SettingsPage::RefreshDays()
{
    const auto birth = DateFromText(birth_.JoinedText().toStdString());
    if (!birth)
        return;
    state_.BirthDate = *birth;
    const auto current = DateFromText(current_.JoinedText().toStdString());
    if (!current)
        return;
    state_.CurrentDate = *current;
    state_.DaysLived = DayDifference(state_.BirthDate, state_.CurrentDate);
    lblDays->setText(QStringLiteral("You have lived ") + (state_.DaysLived >= 0 ? QStringLiteral(" ") : QString()) +
                     QString::number(state_.DaysLived) + QStringLiteral(" days"));
}

void SettingsPage::cmdSystemDate_Click()
{
    const DateSerial today = Today();
    FillDateFields(DateGroup::Current, MonthOf(today), DayOf(today), YearOf(today));
}

void SettingsPage::txtBirthdate_GotFocus(int) { hsbColor[1]->setFocus(Qt::OtherFocusReason); }
void SettingsPage::txtDate_GotFocus(int) { hsbColor[1]->setFocus(Qt::OtherFocusReason); }

// --- Colour editor ----------------------------------------------------------------------

int SettingsPage::SelectedSlot() const { return colorGroup_->checkedId(); }

void SettingsPage::ShowSlotChannels(ColorRef color)
{
    const Channels c = SplitColor(color);
    lblColor[1]->setText(QString::number(c.red));
    lblColor[2]->setText(QString::number(c.green));
    lblColor[3]->setText(QString::number(c.blue));
    // Each slider that moves composes the colour from all three labels, which already hold it.
    for (int i = 1; i <= 3; ++i)
        hsbColor[static_cast<std::size_t>(i)]->setValue(lblColor[static_cast<std::size_t>(i)]->text().toInt());
}

void SettingsPage::optColor_Click(int Index) { ShowSlotChannels(state_.Colors[static_cast<std::size_t>(Index)]); }

void SettingsPage::hsbColor_Change(int Index)
{
    const auto at = static_cast<std::size_t>(Index);
    lblColor[at]->setText(QString::number(hsbColor[at]->value()));
    const ColorRef color =
        ComposeColor(lblColor[1]->text().toInt(), lblColor[2]->text().toInt(), lblColor[3]->text().toInt());
    picColor->SetColor(ToQColor(color));
    state_.Colors[static_cast<std::size_t>(SelectedSlot())] = color;
}

void SettingsPage::hsbColor_Scroll(int Index) { hsbColor_Change(Index); }

void SettingsPage::ShowFirstColorSlot()
{
    ShowSlotChannels(state_.Colors[1]);
    picColor->SetColor(ToQColor(state_.Colors[1]));  // also when no slider had to move
    optColor[1]->setChecked(true);
}

}  // namespace ondrix
