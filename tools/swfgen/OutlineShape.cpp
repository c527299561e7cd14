/*
 * Turns painter paths and polygons into lists of integer-coordinate edges. A path is walked
 * element by element into a sink that remembers the pen, rounds each point and appends edges, with
 * cubics first split into quadratics. Polygons have no curves and bypass the sink. Bounds are
 * taken from finished edges, so they are in scaled units.
 */
#include "tools/swfgen/OutlineShape.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// Equal points under one scale round to equal integers, so edges that share a point meet without a
// gap.
QPoint whole(QPointF p, double scale)
{
    return QPoint(int(std::lround(p.x() * scale)), int(std::lround(p.y() * scale)));
}

// The pen is kept rounded, so an edge starts exactly where the last one ended. The caller's list
// is held by reference and must outlive the sink.
class EdgeSink {
public:
    EdgeSink(QList<SwfEdge> &edges, double scale, quint16 fill)
        : edges_(edges), scale_(scale), fill_(fill)
    {
    }

    void moveTo(QPointF p) { pen_ = whole(p, scale_); }

    void lineTo(QPointF p)
    {
        const QPoint to = whole(p, scale_);
        if (to == pen_)
            return;
        SwfEdge edge;
        edge.from = pen_;
        edge.to = to;
        edge.fill1 = fill_;
        edges_.append(edge);
        pen_ = to;
    }

    void quadTo(QPointF control, QPointF p)
    {
        const QPoint c = whole(control, scale_);
        const QPoint to = whole(p, scale_);
        if (to == pen_)
            return;
        // A control point on the chord adds nothing.
        const QPoint chord = to - pen_;
        const QPoint arm = c - pen_;
        // Zero when pen, control and end lie on one line; 64 bits keep the products from
        // overflowing.
        const qint64 cross = qint64(chord.x()) * arm.y() - qint64(chord.y()) * arm.x();
        if (cross == 0 || c == pen_ || c == to) {
            lineTo(p);
            return;
        }
        SwfEdge edge;
        edge.from = pen_;
        edge.control = c;
        edge.to = to;
        edge.curved = true;
        edge.fill1 = fill_;
        edges_.append(edge);
        pen_ = to;
    }

    QPoint pen() const { return pen_; }

private:
    QList<SwfEdge> &edges_;
    double scale_;
    quint16 fill_;
    QPoint pen_;
};

// Replaces the cubic p0 c1 c2 p3 by quadratics, halving it until one fits.
void cubicTo(EdgeSink &sink, QPointF p0, QPointF c1, QPointF c2, QPointF p3, double tolerance,
             int depth = 0)
{
    // The distance between the cubic and the quadratic with the control point below is at most
    // sqrt(3) / 36 times the length of p3 - 3 c2 + 3 c1 - p0.
    const QPointF d = p3 - 3 * c2 + 3 * c1 - p0;
    // Halving divides d, and so the error, by 8: a d of length 30 gives 1.44, over a tolerance of
    // 0.25, but its halves give 0.18, so two quadratics result. The depth cap allows at most 256
    // pieces.
    const double error = std::sqrt(3.0) / 36.0 * std::hypot(d.x(), d.y());
    if (error <= tolerance || depth >= 8) {
        // If the cubic is a quadratic in cubic form, d is zero and this returns its original
        // control point.
        sink.quadTo((3 * (c1 + c2) - p0 - p3) / 4, p3);
        return;
    }
    const QPointF a = (p0 + c1) / 2;
    const QPointF b = (c1 + c2) / 2;
    const QPointF c = (c2 + p3) / 2;
    const QPointF ab = (a + b) / 2;
    const QPointF bc = (b + c) / 2;
    const QPointF mid = (ab + bc) / 2;
    // The halves meet at mid, on the curve. They must go out in this order, because the sink draws
    // from its pen.
    cubicTo(sink, p0, a, ab, mid, tolerance, depth + 1);
    cubicTo(sink, mid, bc, c, p3, tolerance, depth + 1);
}

} // namespace

QList<SwfEdge> OutlineShape::fromPath(const QPainterPath &path, double scale, quint16 fill,
                                      double tolerance)
{
    QList<SwfEdge> edges;
    EdgeSink sink(edges, scale, fill);
    QPointF start;
    QPointF current;
    const auto close = [&] {
        if (sink.pen() != whole(start, scale))
            sink.lineTo(start);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                close();
            start = current = e;
            sink.moveTo(current);
            break;
        case QPainterPath::LineToElement:
            current = e;
            sink.lineTo(current);
            break;
        case QPainterPath::CurveToElement: {
            const QPointF c1 = e;
            // A cubic spans three elements; the second control point and the end sit in the next
            // two, which i then skips.
            const QPointF c2 = path.elementAt(i + 1);
            const QPointF p3 = path.elementAt(i + 2);
            cubicTo(sink, current, c1, c2, p3, tolerance);
            current = p3;
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (path.elementCount() > 0)
        close();
    return edges;
}

QList<SwfEdge> OutlineShape::fromPolygon(const QPolygonF &polygon, double scale, quint16 fill1,
                                         quint16 fill0)
{
    QList<SwfEdge> edges;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        SwfEdge edge;
        edge.from = whole(polygon[i], scale);
        // The modulo joins the last point to the first. If the input already repeats its first
        // point, that edge has no length and is dropped.
        edge.to = whole(polygon[(i + 1) % polygon.size()], scale);
        edge.fill0 = fill0;
        edge.fill1 = fill1;
        if (edge.from != edge.to)
            edges.append(edge);
    }
    return edges;
}

SwfRect OutlineShape::bounds(const QList<SwfEdge> &edges)
{
    if (edges.isEmpty())
        return {};
    SwfRect r{edges.first().from.x(), edges.first().from.x(), edges.first().from.y(),
              edges.first().from.y()};
    const auto add = [&r](QPoint p) {
        r.xMin = std::min(r.xMin, p.x());
        r.xMax = std::max(r.xMax, p.x());
        r.yMin = std::min(r.yMin, p.y());
        r.yMax = std::max(r.yMax, p.y());
    };
    for (const SwfEdge &e : edges) {
        add(e.from);
        add(e.to);
        // A quadratic stays within the triangle of its ends and control point, so the box holds
        // the curve but may exceed it.
        if (e.curved)
            add(e.control);
    }
    return r;
}
