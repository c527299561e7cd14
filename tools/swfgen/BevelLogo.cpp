#include "tools/swfgen/BevelLogo.h"

#include "tools/swfgen/OutlineShape.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerPixel = 20;
constexpr double BevelWidth = 5;       // pixels
constexpr double GradientTop = 69;     // the gradients run down the logo's height
constexpr double GradientBottom = 183; // pixels

// The letters "V" and "B", in stage pixels; the B's two counters follow its outline.
constexpr QPointF LetterV[] = {{50, 69},  {88, 69},   {109, 146}, {130, 69},
                               {168, 69}, {127, 183}, {91, 183}};
constexpr QPointF LetterB[] = {{176, 69},  {256, 69},  {274, 76},  {282, 92},
                               {280, 108}, {270, 122}, {284, 134}, {290, 152},
                               {286, 170}, {270, 181}, {252, 183}, {176, 183}};
constexpr QPointF UpperCounter[] = {{208, 92},  {240, 92},  {248, 97},
                                    {248, 108}, {240, 113}, {208, 113}};
constexpr QPointF LowerCounter[] = {{208, 136}, {246, 136}, {256, 142},
                                    {256, 154}, {246, 160}, {208, 160}};

struct Stop {
    int ratio;
    QRgb color;
};
constexpr Stop FaceStops[] = {{0, 0x4495F7}, {128, 0xB9D7FB}, {255, 0x4495FF}};
constexpr Stop LitStops[] = {{0, 0x0957A6}, {255, 0x3192F2}};
constexpr Stop ShadeStops[] = {{0, 0x04284A}, {255, 0x1256C7}};

template <size_t N> QPolygonF polygon(const QPointF (&points)[N])
{
    QPolygonF result;
    for (const QPointF &p : points)
        result.append(p);
    return result;
}

// Twice the signed area; positive for a clockwise run on a y-down stage.
double signedArea(const QPolygonF &p)
{
    double sum = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF a = p[i];
        const QPointF b = p[(i + 1) % p.size()];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

QPolygonF oriented(QPolygonF p, bool clockwise)
{
    if ((signedArea(p) > 0) != clockwise)
        std::reverse(p.begin(), p.end());
    return p;
}

// The unit normal on the right of a run from a to b: into the letter.
QPointF inward(QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    return QPointF(-d.y() / length, d.x() / length);
}

// The outline moved into the letter by `width`, corner by corner along the bisectors.
QPolygonF inset(const QPolygonF &p, double width)
{
    QPolygonF result;
    const qsizetype n = p.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF before = inward(p[(i + n - 1) % n], p[i]);
        const QPointF after = inward(p[i], p[(i + 1) % n]);
        const double dot = QPointF::dotProduct(before, after);
        result.append(p[i] + width * (before + after) / (1 + dot));
    }
    return result;
}

// A face turned to the top left catches the light.
bool isLit(QPointF a, QPointF b)
{
    const QPointF in = inward(a, b);
    return in.x() + in.y() > 1e-9;
}

template <size_t N> SwfFillStyle gradient(const Stop (&stops)[N])
{
    SwfFillStyle style;
    style.kind = SwfFillStyle::Kind::LinearGradient;
    style.typeCode = 0x10;
    // The gradient square's x axis, from -16384 to 16384, turned to run down the logo.
    const double scale = (GradientBottom - GradientTop) * TwipsPerPixel / 32768.0;
    const double middle = (GradientTop + GradientBottom) / 2 * TwipsPerPixel;
    style.matrix = QTransform(0, scale, -scale, 0, 0, middle);
    for (const Stop &stop : stops)
        style.stops.append(SwfGradientStop{stop.ratio, QColor::fromRgb(stop.color)});
    return style;
}

SwfShape shapeOf(const QList<QPolygonF> &polygons, const SwfFillStyle &fill)
{
    SwfShape shape;
    shape.tagCode = SwfTag::DefineShape;
    shape.fillStyles.append(fill);
    for (const QPolygonF &p : polygons)
        shape.edges += OutlineShape::fromPolygon(p, TwipsPerPixel, 1);
    shape.bounds = OutlineShape::bounds(shape.edges);
    return shape;
}

} // namespace

QList<QPolygonF> BevelLogo::contours()
{
    return {oriented(polygon(LetterV), true), oriented(polygon(LetterB), true),
            oriented(polygon(UpperCounter), false), oriented(polygon(LowerCounter), false)};
}

QList<SwfShape> BevelLogo::shapes()
{
    const QList<QPolygonF> outlines = contours();
    QList<QPolygonF> faces;
    QList<QPolygonF> litBevels;
    for (const QPolygonF &outline : outlines) {
        const QPolygonF inner = inset(outline, BevelWidth);
        faces.append(inner);
        // Each run of lit sides becomes one strip between the outline and the face.
        const qsizetype n = outline.size();
        qsizetype first = 0;
        while (first < n && isLit(outline[(first + n - 1) % n], outline[first]))
            ++first;
        if (first == n) {
            litBevels.append(outline);
            continue;
        }
        for (qsizetype k = 0; k < n; ++k) {
            const qsizetype i = (first + k) % n;
            if (!isLit(outline[i], outline[(i + 1) % n]))
                continue;
            qsizetype end = k;
            while (end + 1 < n &&
                   isLit(outline[(first + end + 1) % n], outline[(first + end + 2) % n]))
                ++end;
            QPolygonF strip;
            for (qsizetype j = k; j <= end + 1; ++j)
                strip.append(outline[(first + j) % n]);
            for (qsizetype j = end + 1; j >= k; --j)
                strip.append(inner[(first + j) % n]);
            litBevels.append(strip);
            k = end;
        }
    }
    return {shapeOf(outlines, gradient(ShadeStops)), shapeOf(litBevels, gradient(LitStops)),
            shapeOf(faces, gradient(FaceStops))};
}
