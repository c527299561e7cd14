/*
 * Draws a display list with QPainter. Edges are linked into fill outlines and line paths once per
 * character and cached; for each object on the stage these become device parts with a brush or
 * pen, which are reused while its character, placement and colours stay the same. Rendering goes
 * through the objects by rising depth, nests a clip for each mask, and stops early once the call's
 * element budget is used up. The caches are keyed by id or depth, so they hold for one movie only
 * and setMovie empties them.
 */
#include "common/movie/SwfRenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Gradients are drawn in a square of 32768 twips around the origin, mapped by their matrix.
constexpr double GradientHalfSize = 16384.0;

// Outlines are kept flattened on the device only while that stays cheap; larger ones, and all
// once the kept polygons reach their limit, are left to the painter to flatten (and clip) each
// time.
constexpr int MaxFlattenedElements = 20000;
constexpr double MaxFlattenedSize = 4096; // device pixels
// Compared before a path is added, so the last path let in can carry the count past this limit.
constexpr qsizetype MaxFlattenedTotal = 1'000'000;

// Whether the matrix only turns, mirrors and scales alike on both axes, so that a circle stays
// a circle.
bool keepsCircles(const QTransform &m)
{
    // x and y are the lengths to which the two unit axes are mapped, and dot is 0 when they stay
    // at right angles. A scale of (2, 2) passes; (2, 3) fails because the lengths differ, and a
    // skew fails on the dot product.
    const double x = std::hypot(m.m11(), m.m12());
    const double y = std::hypot(m.m21(), m.m22());
    const double dot = m.m11() * m.m21() + m.m12() * m.m22();
    // Relative to the matrix's size, so tiny and huge scales are judged alike. The dot product
    // grows with the square of the scale, hence the second factor below.
    const double tolerance = 1e-9 * std::max(x, y);
    return std::abs(x - y) <= tolerance && std::abs(dot) <= tolerance * std::max(x, y);
}

// A directed piece of an outline; control counts only when curved is set.
struct Segment {
    QPoint from;
    QPoint control;
    QPoint to;
    bool curved;
};

quint64 pointKey(QPoint p)
{
    // The casts to quint32 keep a negative y from spreading its sign over the x half: (1, -1)
    // gives 0x00000001FFFFFFFF.
    return (quint64(quint32(p.x())) << 32) | quint32(p.y());
}

// Draws from the path's current position, so the caller must already have brought the path to
// s.from.
void addSegment(QPainterPath &path, const Segment &s)
{
    if (s.curved)
        path.quadTo(s.control, s.to);
    else
        path.lineTo(s.to);
}

// Links the segments of one fill into closed outlines: each goes on with a segment that starts
// where it ends, preferring the one stored next, as drawn outlines are mostly stored in order.
QPainterPath chain(const QList<Segment> &segments)
{
    QHash<quint64, QList<int>> byStart;
    for (int i = 0; i < segments.size(); ++i)
        byStart[pointKey(segments[i].from)].append(i);
    QList<bool> used(segments.size(), false);

    QPainterPath path;
    // With the fill on the right of its segments, a hole runs the opposite way to the outline
    // around it, so the winding numbers cancel and the hole stays empty.
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < segments.size(); ++i) {
        if (used[i])
            continue;
        const QPoint start = segments[i].from;
        path.moveTo(start);
        int current = i;
        for (;;) {
            used[current] = true;
            addSegment(path, segments[current]);
            const QPoint end = segments[current].to;
            // The outline closes at the first return to its start. A figure that passes through
            // its start again therefore becomes several subpaths.
            if (end == start) {
                path.closeSubpath();
                break;
            }
            int next = -1;
            if (current + 1 < segments.size() && !used[current + 1] &&
                segments[current + 1].from == end) {
                next = current + 1;
            } else {
                const auto found = byStart.find(pointKey(end));
                if (found != byStart.end()) {
                    QList<int> &candidates = *found;
                    // Segments taken through the stored-next shortcut or as a starting point still
                    // stand in this list, so used ones are dropped here. An index leaves the list
                    // once at most, which keeps the whole linking linear in the number of segments
                    // even when many share a start point.
                    while (!candidates.isEmpty() && used[candidates.last()])
                        candidates.removeLast();
                    if (!candidates.isEmpty())
                        next = candidates.takeLast();
                }
            }
            if (next < 0)
                break; // an open outline: filling closes it
            current = next;
        }
    }
    return path;
}

} // namespace

SwfRenderer::SwfRenderer(const SwfMovie *movie) : movie_(movie) {}

void SwfRenderer::setMovie(const SwfMovie *movie)
{
    // The renderer keeps only the pointer and reads through it while drawing, so the movie must
    // outlive its use here. The same id can mean another character in another movie, so nothing
    // cached may survive the change.
    movie_ = movie;
    shapes_.clear();
    texts_.clear();
    glyphs_.clear();
    outlines_.clear();
    placed_.clear();
    flattened_ = 0;
}

QMap<int, QPainterPath> SwfRenderer::fillPaths(const QList<SwfEdge> &edges)
{
    // Every fill is gathered with the fill on the right of its segments: fill1 edges as they
    // run, fill0 edges reversed. An edge with the same fill on both sides bounds nothing.
    QMap<int, QList<Segment>> byStyle;
    for (const SwfEdge &e : edges) {
        if (e.fill0 == e.fill1)
            continue;
        if (e.fill1)
            byStyle[e.fill1].append(Segment{e.from, e.control, e.to, e.curved});
        // Swapping the ends while keeping the control point runs the same curve backwards. An edge
        // with fill0 2 and fill1 1 thus goes forwards into the outlines of style 1 and backwards
        // into those of style 2.
        if (e.fill0)
            byStyle[e.fill0].append(Segment{e.to, e.control, e.from, e.curved});
    }
    QMap<int, QPainterPath> paths;
    for (auto it = byStyle.cbegin(); it != byStyle.cend(); ++it)
        paths.insert(it.key(), chain(it.value()));
    return paths;
}

QMap<int, QPainterPath> SwfRenderer::linePaths(const QList<SwfEdge> &edges)
{
    QMap<int, QPainterPath> paths;
    for (const SwfEdge &e : edges) {
        if (!e.line)
            continue;
        QPainterPath &path = paths[e.line];
        // Edges that join on stay in one subpath, so the pen draws a join between them instead of
        // two caps. An empty path reports (0, 0) as its position, so the count is tested first.
        if (path.elementCount() == 0 || path.currentPosition() != QPointF(e.from))
            path.moveTo(e.from);
        addSegment(path, Segment{e.from, e.control, e.to, e.curved});
    }
    return paths;
}

// Makes the brush for a fill in the space that placement leads to: device space for flattened
// outlines, the shape's own space when placement is the identity. The colour transform is worked
// into the colours here. NoBrush means that there is nothing to paint.
QBrush SwfRenderer::brush(const SwfFillStyle &style, const SwfColorTransform &cx,
                          const QTransform &placement)
{
    switch (style.kind) {
    case SwfFillStyle::Kind::Solid:
        return QBrush(cx.apply(style.color));
    case SwfFillStyle::Kind::LinearGradient:
    case SwfFillStyle::Kind::RadialGradient: {
        if (style.stops.isEmpty())
            return Qt::NoBrush;
        // One stop has no range to blend over, and a matrix that cannot be inverted squeezes the
        // gradient to a line or point, so the last stop's colour fills the whole outline.
        if (style.stops.size() == 1 || !(style.matrix * placement).isInvertible())
            return QBrush(cx.apply(style.stops.last().color));
        // Gradients placed in the shape's own space, rather than drawn through a brush
        // transform, let the raster engine take its fast paths (a vertical gradient fills whole
        // spans with one colour).
        const QTransform m = style.matrix * placement;
        QGradient gradient;
        bool placed = true;
        if (style.kind == SwfFillStyle::Kind::LinearGradient) {
            // The colour follows the gradient square's x: u = a.p + c in the shape's space.
            const QTransform inverse = m.inverted();
            QPointF a(inverse.m11(), inverse.m21());
            // Rounding leaves a turned gradient slightly off the axis it was turned to.
            if (std::abs(a.x()) < 1e-9 * std::abs(a.y()))
                a.setX(0);
            if (std::abs(a.y()) < 1e-9 * std::abs(a.x()))
                a.setY(0);
            const double c = inverse.dx();
            const double norm = QPointF::dotProduct(a, a);
            // Solves a.p + c = -GradientHalfSize along a; the end point lies where the sum is
            // +GradientHalfSize. For a scale of 0.5 and a shift of 100 in x, a is (2, 0), c is
            // -200 and norm is 4, so the gradient runs from x = -8092 to 8292, which is 100 plus
            // or minus 8192.
            const QPointF start = a * ((-GradientHalfSize - c) / norm);
            gradient = QLinearGradient(start, start + a * (2 * GradientHalfSize / norm));
        } else if (keepsCircles(m)) {
            gradient = QRadialGradient(m.map(QPointF(0, 0)),
                                       GradientHalfSize * std::hypot(m.m11(), m.m12()));
        } else {
            // A stretched or skewed circle is an ellipse, which QRadialGradient cannot describe by
            // centre and radius. It stays in the gradient square's space and the brush transform
            // set below deforms it.
            gradient = QRadialGradient(0, 0, GradientHalfSize);
            placed = false;
        }
        for (const SwfGradientStop &stop : style.stops)
            gradient.setColorAt(stop.ratio / 255.0, cx.apply(stop.color));
        switch (style.spreadMode) {
        case 1:
            gradient.setSpread(QGradient::ReflectSpread);
            break;
        case 2:
            gradient.setSpread(QGradient::RepeatSpread);
            break;
        default:
            gradient.setSpread(QGradient::PadSpread);
            break;
        }
        QBrush result(gradient);
        if (!placed)
            result.setTransform(m);
        return result;
    }
    case SwfFillStyle::Kind::Bitmap:
        break;
    }
    return Qt::NoBrush;
}

// The id must belong to one of the movie's shapes: the lookup is not checked, and callers ask
// kindOf first.
const SwfRenderer::CachedShape &SwfRenderer::shape(int id)
{
    const auto found = shapes_.constFind(id);
    if (found != shapes_.constEnd())
        return *found;
    const SwfShape &source = *movie_->shapes.constFind(id);
    CachedShape cached;
    cached.fills = fillPaths(source.edges);
    cached.lines = linePaths(source.edges);
    return *shapes_.insert(id, std::move(cached));
}

const QPainterPath &SwfRenderer::glyph(int fontId, int index)
{
    // Font id in the upper half and glyph index in the lower, so glyphs of different fonts never
    // share a key.
    const qint64 key = (qint64(fontId) << 32) | quint32(index);
    const auto found = glyphs_.constFind(key);
    if (found != glyphs_.constEnd())
        return *found;
    const SwfFont &font = *movie_->fonts.constFind(fontId);
    // Glyph outlines use fill style 1 only; a glyph without such edges, such as a space, gives an
    // empty path, which is cached as well.
    return *glyphs_.insert(key, fillPaths(font.glyphs[index].edges).value(1));
}

// Joins the glyphs of each record into one path in the text's own space. The text's matrix and the
// object's colour transform are left out, so one cached entry serves differently placed and tinted
// objects.
const SwfRenderer::CachedText &SwfRenderer::text(int id)
{
    const auto found = texts_.constFind(id);
    if (found != texts_.constEnd())
        return *found;
    const SwfText &source = *movie_->texts.constFind(id);
    CachedText cached;
    qsizetype elements = 0;
    for (const SwfTextRecord &record : source.records) {
        const auto font = movie_->fonts.constFind(record.fontId);
        if (font == movie_->fonts.constEnd())
            continue;
        TextRun run;
        run.color = record.color;
        run.path.setFillRule(Qt::WindingFill);
        // From EM units to twips: a height of 240 gives 240 / 1024 = 0.234375 for most fonts, and
        // 240 / 20480 for DefineFont3.
        const double scale = double(record.height) / font->emSize();
        double x = record.x;
        for (const SwfGlyphEntry &entry : record.glyphs) {
            if (entry.index >= 0 && entry.index < font->glyphs.size()) {
                const QPainterPath &outline = glyph(record.fontId, entry.index);
                elements += outline.elementCount();
                // A text that alone exceeds a call's budget is cut off here, which bounds the
                // memory its cached paths take. The glyphs gathered so far are still kept as a
                // run.
                if (elements > ElementBudget)
                    break;
                run.path.addPath(QTransform(scale, 0, 0, scale, x, record.y).map(outline));
            }
            // The advance counts even when the index names no glyph, so the glyphs after it keep
            // their places.
            x += entry.advance;
        }
        cached.runs.append(run);
        if (elements > ElementBudget)
            break;
    }
    return *texts_.insert(id, std::move(cached));
}

// The area a character covers when it serves as a mask: its fills joined into one path, without
// lines or colours, in the space that the object's matrix starts from.
const QPainterPath &SwfRenderer::outline(int id)
{
    const auto found = outlines_.constFind(id);
    if (found != outlines_.constEnd())
        return *found;
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    switch (movie_->kindOf(id)) {
    case SwfMovie::CharacterKind::Shape:
        for (const QPainterPath &path : shape(id).fills)
            result.addPath(path);
        break;
    case SwfMovie::CharacterKind::Text: {
        // The cached runs do not contain the text's matrix, so it is applied here, as placed does
        // for drawn text.
        const QTransform matrix = movie_->texts.constFind(id)->matrix;
        for (const TextRun &run : text(id).runs)
            result.addPath(matrix.map(run.path));
        break;
    }
    default:
        break;
    }
    return *outlines_.insert(id, result);
}

bool SwfRenderer::spend(const QPainterPath &path)
{
    // The cost is taken before anything is drawn, so the path that overruns the budget is not
    // painted. The budget then stays negative, which also ends render's loop.
    budget_ -= path.elementCount();
    return budget_ >= 0;
}

void SwfRenderer::addFill(QList<DevicePart> &parts, const QPainterPath &path,
                          const QTransform &toDevice,
                          const std::function<QBrush(const QTransform &)> &brushFor)
{
    DevicePart part;
    // The box of the control points encloses the curves and is cheaper to get than their exact
    // bounds, so the size test may only err on the large side.
    const QRectF bounds = toDevice.mapRect(path.controlPointRect());
    if (path.elementCount() <= MaxFlattenedElements && bounds.width() <= MaxFlattenedSize &&
        bounds.height() <= MaxFlattenedSize && flattened_ < MaxFlattenedTotal) {
        part.path.setFillRule(path.fillRule());
        // Mapping comes before flattening, so curves are split finely enough for the size at which
        // they appear on the device. The brush must then be placed in device space too.
        for (const QPolygonF &polygon : toDevice.map(path).toSubpathPolygons())
            part.path.addPolygon(polygon);
        part.brush = brushFor(toDevice);
        part.flattened = true;
        flattened_ += part.path.elementCount();
    } else {
        // The path stays in its own space, and so does the brush; the painter's world transform
        // carries both to the device in draw.
        part.path = path;
        part.transform = toDevice;
        part.brush = brushFor(QTransform());
    }
    if (part.brush.style() != Qt::NoBrush)
        parts.append(part);
}

SwfRenderer::DeviceObject SwfRenderer::placed(const SwfDisplayObject &object,
                                              const QTransform &toDevice)
{
    DeviceObject result;
    result.characterId = object.characterId;
    result.toDevice = toDevice;
    result.colorTransform = object.colorTransform;
    const SwfColorTransform &cx = object.colorTransform;
    switch (movie_->kindOf(object.characterId)) {
    case SwfMovie::CharacterKind::Shape: {
        const CachedShape &cached = shape(object.characterId);
        const SwfShape &source = *movie_->shapes.constFind(object.characterId);
        for (auto it = cached.fills.cbegin(); it != cached.fills.cend(); ++it) {
            // Style numbers count from 1, so number 1 is entry 0. value gives a default style for
            // a number beyond the list instead of reading outside it.
            const SwfFillStyle style = source.fillStyles.value(it.key() - 1);
            // The lambda refers to locals, which is fine because addFill calls it before returning
            // and does not keep it.
            addFill(result.parts, it.value(), toDevice,
                    [&](const QTransform &placement) { return brush(style, cx, placement); });
        }
        for (auto it = cached.lines.cbegin(); it != cached.lines.cend(); ++it) {
            const SwfLineStyle style = source.lineStyles.value(it.key() - 1);
            DevicePart part;
            part.path = it.value();
            part.transform = toDevice;
            part.stroke = true;
            // The width is in twips and is scaled by the part's transform together with the path.
            // A width of 0 makes a cosmetic pen, which stays one device pixel wide at any scale.
            part.pen = QPen(cx.apply(style.color), style.width, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin);
            result.parts.append(part);
        }
        break;
    }
    case SwfMovie::CharacterKind::Text: {
        // The text's own matrix acts first, then the object's placement.
        const QTransform textToDevice =
            movie_->texts.constFind(object.characterId)->matrix * toDevice;
        for (const TextRun &run : text(object.characterId).runs) {
            const QBrush fill(cx.apply(run.color));
            addFill(result.parts, run.path, textToDevice, [&](const QTransform &) { return fill; });
        }
        break;
    }
    default:
        break;
    }
    return result;
}

void SwfRenderer::forget(const DeviceObject &object)
{
    for (const DevicePart &part : object.parts) {
        if (part.flattened)
            flattened_ -= part.path.elementCount();
    }
}

void SwfRenderer::draw(QPainter &painter, int depth, const SwfDisplayObject &object,
                       const QTransform &toDevice)
{
    auto found = placed_.find(depth);
    // Ratio and clip depth are not compared, as the parts do not depend on them. An object that
    // moves is rebuilt, while one that stands still costs only the painting.
    if (found == placed_.end() || found->characterId != object.characterId ||
        found->toDevice != toDevice || !(found->colorTransform == object.colorTransform)) {
        if (found != placed_.end())
            forget(*found);
        found = placed_.insert(depth, placed(object, toDevice));
    }
    for (const DevicePart &part : std::as_const(found->parts)) {
        if (!spend(part.path))
            return;
        // Replaces the painter's transform rather than adding to it; the part's transform already
        // includes the stage and the painter's own one.
        painter.setWorldTransform(part.transform);
        if (part.stroke)
            painter.strokePath(part.path, part.pen);
        else
            painter.fillPath(part.path, part.brush);
    }
}

void SwfRenderer::render(QPainter &painter, const SwfDisplayList &list, const QTransform &stage)
{
    if (!movie_)
        return;
    budget_ = ElementBudget;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, antialiased_);
    // The stage transform acts first, then whatever transform the caller had set on the painter.
    const QTransform base = stage * painter.worldTransform();
    const SwfRect &frame = movie_->header.frameSize;
    painter.setWorldTransform(base);
    // The rectangle is in twips, so the base transform has to be set before it. Intersecting keeps
    // any clip the caller has set.
    painter.setClipRect(QRectF(frame.xMin, frame.yMin, frame.width(), frame.height()),
                        Qt::IntersectClip);

    // The clip depths of the open masks, one for each painter.save() below, so that saves and
    // restores stay paired.
    QList<int> maskEnds;
    const QMap<int, SwfDisplayObject> &objects = list.objects();
    for (auto it = objects.cbegin(); it != objects.cend() && budget_ >= 0; ++it) {
        // A mask at depth 3 with clip depth 5 clips depths 4 and 5; the object at depth 6 first
        // restores the clip from before the mask.
        while (!maskEnds.isEmpty() && it.key() > maskEnds.last()) {
            painter.restore();
            maskEnds.removeLast();
        }
        const SwfDisplayObject &object = *it;
        if (!movie_->isDefined(object.characterId))
            continue;
        if (object.clipDepth > 0) {
            painter.save();
            maskEnds.append(object.clipDepth);
            const QPainterPath &mask = outline(object.characterId);
            // The save for this mask is already on the stack, so leaving the loop here relies on
            // the unwinding after it.
            if (!spend(mask))
                break;
            painter.setWorldTransform(object.matrix * base);
            painter.setClipPath(mask, Qt::IntersectClip);
            continue;
        }
        draw(painter, it.key(), object, object.matrix * base);
    }
    while (!maskEnds.isEmpty()) {
        painter.restore();
        maskEnds.removeLast();
    }
    painter.restore();
    // What left the stage is not kept.
    for (auto it = placed_.begin(); it != placed_.end();) {
        // Goes by depth alone: a depth that is still occupied keeps its parts, and draw compares
        // them with the new object when it next paints there.
        if (objects.contains(it.key())) {
            ++it;
        } else {
            forget(*it);
            it = placed_.erase(it);
        }
    }
}

QImage SwfRenderer::renderFrame(int frame, const QSize &size, const QColor &background,
                                const QTransform &stage)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    // A size that is empty or too large to allocate gives a null image, which cannot be painted on
    // and is returned as it is. Without a movie only the background is filled in.
    if (movie_ && !image.isNull()) {
        QPainter painter(&image);
        // The display list is replayed from the first frame on each call, so the cost grows with
        // the frame number.
        render(painter, SwfDisplayList::atFrame(*movie_, frame), stage);
    }
    return image;
}
