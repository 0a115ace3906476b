// SPDX-License-Identifier: MIT
#include "ui/widgets/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace ondrix {

namespace {

struct Substitution {
    const char *family;
    const char *first, *second;
};

constexpr Substitution kSubstitutions[] = {
    {"Arial Black", "Liberation Sans", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
    {"MS Serif", "Liberation Serif", "DejaVu Serif"},
    {"Courier New", "Liberation Mono", "DejaVu Sans Mono"},
    {"Verdana", "DejaVu Sans", "Liberation Sans"},  // a wide sans, as the original
};

// Each classic family's first installed substitute, found once.
QHash<QString, QString> &InstalledSubstitutes()
{
    static QHash<QString, QString> installed;
    return installed;
}

}  // namespace

void InstallFontSubstitutions()
{
    const QStringList families = QFontDatabase::families();
    QHash<QString, QString> &installed = InstalledSubstitutes();
    installed.clear();
    for (const Substitution &s : kSubstitutions) {
        const QString family = QString::fromLatin1(s.family);
        const QStringList substitutes{QString::fromLatin1(s.first), QString::fromLatin1(s.second)};
        QFont::insertSubstitutions(family, substitutes);
        for (const QString &substitute : substitutes) {
            if (families.contains(substitute)) {
                installed.insert(family, substitute);
                break;
            }
        }
    }
}

QFont MakeFont(const FontSpec &face)
{
    const QString family = QString::fromLatin1(face.family);
    QFont font(family);
    // An installed substitute alone: a font naming several families makes the toolkit look up
    // the fallback fonts of each as soon as it loads, where one family needs them only for a
    // character it lacks. Failing that, the substitutes come first, so the toolkit finds an
    // installed family without a search.
    const QString installed = InstalledSubstitutes().value(family);
    font.setFamilies(installed.isEmpty() ? QFont::substitutes(family) << family : QStringList{installed});
    font.setPointSizeF(face.points);
    // "Arial Black" is a heavy face of its family, not a family a substitute can carry alone.
    if (QLatin1String(face.family) == QLatin1String("Arial Black"))
        font.setWeight(QFont::Black);
    else if (face.bold)
        font.setBold(true);
    font.setUnderline(face.underline);
    return font;
}

}  // namespace ondrix
