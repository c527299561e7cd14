#pragma once

#include "common/movie/SwfMovie.h"

#include <QMap>

struct SwfDisplayObject {
    int characterId = 0;
    QTransform matrix;
    SwfColorTransform colorTransform;
    int ratio = 0;
    int clipDepth = 0; // above 0: a mask over the depths up to this one
    bool operator==(const SwfDisplayObject &) const = default;
};

// What stands on the stage: the objects by depth, after the display-list changes of the frames
// applied so far.
class SwfDisplayList {
public:
    void clear() { objects_.clear(); }
    // Applies one frame's changes; true when the list changed.
    bool apply(const SwfFrame &frame);
    const QMap<int, SwfDisplayObject> &objects() const { return objects_; }

    // The list as it stands in frame `frame` (1-based) of the movie.
    static SwfDisplayList atFrame(const SwfMovie &movie, int frame);

private:
    bool apply(const SwfDisplayOp &op);

    QMap<int, SwfDisplayObject> objects_;
};
