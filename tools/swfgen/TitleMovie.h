#pragma once

#include "common/movie/SwfMovie.h"

#include <QRawFont>

// The start window's title movie: a navy stage, a pulsing disc, the bevelled logo and the two
// lines of the title in a brush face, whose glyph outlines are taken from `font`.
class TitleMovie {
public:
    static SwfMovie build(const QRawFont &font);

    // The disc's scale in frame `frame` (1-based).
    static double pulseScale(int frame);
};
