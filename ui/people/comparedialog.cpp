// SPDX-License-Identifier: MIT
#include "ui/people/comparedialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/compatibility.h"

namespace ondrix {

namespace {

constexpr int kNameChars = 30;  // the most of a name the heading shows, in average characters

}  // namespace

QStringList CompareDialog::Lines(const Person &a, const Person &b)
{
    const Compatibility c = CompatibilityOf(a.birth, b.birth);
    const auto line = [](const QString &name, double value) {
        return tr("%1: %2 %").arg(name).arg(RoundedPercent(value));
    };
    return {line(tr("Physical"), c.physical), line(tr("Emotional"), c.emotional),
            line(tr("Intellectual"), c.intellectual), line(tr("Mean"), c.mean)};
}

CompareDialog::CompareDialog(const Person &shown, const Person &other, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Compare"));
    setObjectName(QStringLiteral("Compare"));
    const QString names = tr("%1 and %2").arg(QString::fromStdString(shown.name), QString::fromStdString(other.name));
    // Names are text, never markup. A long one is cut with "…" rather than widen the dialog past
    // the screen; the whole names are in the figures' name and the heading's tooltip.
    auto *heading = new QLabel(this);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    const QFontMetrics metrics(bold);
    const auto cut = [&](const std::string &name) {
        return metrics.elidedText(QString::fromStdString(name), Qt::ElideRight, metrics.averageCharWidth() * kNameChars);
    };
    heading->setText(tr("%1 and %2").arg(cut(shown.name), cut(other.name)));
    heading->setToolTip(names);
    const QStringList lines = Lines(shown, other);
    auto *result = new QLabel(lines.join(QLatin1Char('\n')), this);
    result->setObjectName(QStringLiteral("result"));
    result->setTextFormat(Qt::PlainText);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result->setFocusPolicy(Qt::StrongFocus);
    // Qt 6.4's bridge gives a screen reader only a label's name: the figures are in it, heard
    // where the focus lands.
    result->setAccessibleName(names + QStringLiteral(". ") + lines.join(QStringLiteral(", ")));
    auto *note = new QLabel(tr("100 % when a cycle runs in step, 0 % when it runs half a period apart."), this);
    note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *onChart = buttons->addButton(tr("Show on Chart"), QDialogButtonBox::ActionRole);
    onChart->setObjectName(QStringLiteral("showOnChart"));
    connect(onChart, &QPushButton::clicked, this, [this] { done(kShowOnChart); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(result);
    layout->addWidget(note);
    layout->addWidget(buttons);
    result->setFocus();
}

}  // namespace ondrix
