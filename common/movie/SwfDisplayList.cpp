/*
 * Replays a movie's display-list changes to find what stands on the stage at a given frame.
 * atFrame starts from an empty list and applies the frames in order; a change either empties a
 * depth or builds an object from the fields it gives.
 */
#include "common/movie/SwfDisplayList.h"

#include <algorithm>

bool SwfDisplayList::apply(const SwfFrame &frame)
{
    bool changed = false;
    for (const SwfDisplayOp &op : frame.ops)
        changed |= apply(op);
    return changed;
}

bool SwfDisplayList::apply(const SwfDisplayOp &op)
{
    if (op.kind == SwfDisplayOp::Kind::Remove)
        return objects_.remove(op.depth) > 0;

    const auto existing = objects_.constFind(op.depth);
    SwfDisplayObject object;
    if (op.move && existing != objects_.constEnd()) {
        // Moves and replacements keep what the change does not give anew.
        object = *existing;
    } else if (!op.characterId) {
        return false; // nothing to move, nothing to place
    }
    // Without move, fields not given take their defaults, even over an occupied depth.
    if (op.characterId)
        object.characterId = *op.characterId;
    if (op.matrix)
        object.matrix = *op.matrix;
    if (op.colorTransform)
        object.colorTransform = *op.colorTransform;
    if (op.ratio)
        object.ratio = *op.ratio;
    if (op.clipDepth)
        object.clipDepth = *op.clipDepth;
    if (existing != objects_.constEnd() && *existing == object)
        return false;
    objects_.insert(op.depth, object);
    return true;
}

SwfDisplayList SwfDisplayList::atFrame(const SwfMovie &movie, int frame)
{
    SwfDisplayList list;
    // Past the end this stops at the last frame; 0 or less gives an empty list.
    const int last = std::min(frame, movie.frameCount());
    for (int i = 0; i < last; ++i)
        list.apply(movie.frames[i]);
    return list;
}
