#include "ui/fonts.h"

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

}  // namespace

void InstallFontSubstitutions()
{
    for (const Substitution &s : kSubstitutions)
        QFont::insertSubstitutions(QString::fromLatin1(s.family),
                                   QStringList{QString::fromLatin1(s.first), QString::fromLatin1(s.second)});
}

QFont MakeFont(const FontSpec &face)
{
    // The substitutes come first, so the toolkit finds an installed family without a search.
    const QString family = QString::fromLatin1(face.family);
    QFont font(family);
    font.setFamilies(QFont::substitutes(family) << family);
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
