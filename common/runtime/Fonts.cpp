/*
 * Converts designed fonts to Qt fonts in whole pixels.
 */
#include "Fonts.h"

#include <cmath>

namespace rt {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    QFont::insertSubstitution(QStringLiteral("华文行楷"), QStringLiteral("AR PL UKai CN"));
}

int pointsToPixels(double points)
{
    // Multiplies before rounding to the nearest pixel: 9 points give 12, 10 points give 13.33 and
    // so 13.
    return int(std::lround(points * 96.0 / 72.0));
}

QFont toQFont(const Font &font)
{
    QFont f(font.face);
    f.setPixelSize(pointsToPixels(font.points));
    f.setBold(font.bold);
    return f;
}

} // namespace rt
