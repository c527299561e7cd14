#pragma once

#include "common/movie/SwfMovie.h"

#include <QPainterPath>
#include <QPolygonF>

// Turns outlines into shape edges in whole twips (or font units), straight and quadratic only.
class OutlineShape {
public:
    // Every subpath becomes a closed run of edges with `fill` on their right; cubic curves are
    // replaced by quadratic ones within `tolerance` (in the path's units before scaling).
    static QList<SwfEdge> fromPath(const QPainterPath &path, double scale, quint16 fill,
                                   double tolerance = 0.25);
    // A closed polygon; fill1 on the right of its edges as they run, fill0 on the left.
    static QList<SwfEdge> fromPolygon(const QPolygonF &polygon, double scale, quint16 fill1,
                                      quint16 fill0 = 0);
    static SwfRect bounds(const QList<SwfEdge> &edges);
};
