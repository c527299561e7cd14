#pragma once

#include "common/movie/SwfMovie.h"

#include <QList>
#include <QPolygonF>

// The logo: two block capitals with bevelled edges, lit from the top left. Drawn as three shapes,
// bottom to top: the letters' whole outline in the shade gradient, the lit bevels, the faces.
class BevelLogo {
public:
    static QList<SwfShape> shapes();

    // The letters' outlines in stage pixels, each with the letter on the right of its run
    // (clockwise outlines, counter-clockwise holes on a y-down stage).
    static QList<QPolygonF> contours();
};
