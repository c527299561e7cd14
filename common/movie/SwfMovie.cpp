/*
 * Applies 8.8 colour factors to colours and finds an id's character kind by searching the movie's
 * maps.
 */
#include "common/movie/SwfMovie.h"

#include <algorithm>

bool SwfColorTransform::isIdentity() const
{
    return *this == SwfColorTransform{};
}

QColor SwfColorTransform::apply(const QColor &color) const
{
    const auto channel = [](int value, int mult, int add) {
        // The division drops the fraction before the addition: 200 * 128 / 256 + 10 gives 110.
        // Results outside 0 to 255 are clamped.
        return std::clamp(value * mult / 256 + add, 0, 255);
    };
    return QColor(
        channel(color.red(), redMult, redAdd), channel(color.green(), greenMult, greenAdd),
        channel(color.blue(), blueMult, blueAdd), channel(color.alpha(), alphaMult, alphaAdd));
}

SwfMovie::CharacterKind SwfMovie::kindOf(int characterId) const
{
    if (shapes.contains(characterId))
        return CharacterKind::Shape;
    if (texts.contains(characterId))
        return CharacterKind::Text;
    if (fonts.contains(characterId))
        return CharacterKind::Font;
    return CharacterKind::None;
}
