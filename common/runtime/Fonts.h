#pragma once

#include <QFont>
#include <QString>

namespace rt {

// A font as a design gives it: face, size in points, weight; charset 134 (GB2312) is implied.
struct Font {
    QString face = QStringLiteral("宋体");
    double points = 9;
    bool bold = false;
};

// The faces the program names, mapped onto faces that this desktop has.
void installFontSubstitutes();

// Sizes are fixed at 96 dots an inch, where 15 twips make a pixel, whatever the screen reports.
QFont toQFont(const Font &font);
int pointsToPixels(double points);

} // namespace rt
