/*
 * Renders Flash movies to images and compares single pixels with colours worked out by hand. One
 * group of tests shares the embedded title movie, which is decoded once before they run and drawn
 * at 550 by 400. The other group builds a small movie per case from a blank one, adds shapes and
 * placements, and renders frame 1. Both go through the same background and the same twip-to-pixel
 * scale, so probes are plain pixel positions. Exact colours are compared as hex text, while
 * gradient colours get a small per-channel tolerance.
 */
#include "TestMovies.h"

#include "common/movie/SwfDecoder.h"
#include "common/movie/SwfRenderer.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

using Colors = QList<QRgb>;
using Points = QList<QPoint>;

class TestSwfRenderer : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, and a failure here stops them all, so none of them
    // meets an empty title_.
    void initTestCase();

    // Each slot ending in _data fills the table for the slot of the same name, which then runs
    // once per row and reads it with QFETCH.
    void stageRectangle_data();
    void stageRectangle();
    void discCentre_data();
    void discCentre();
    void discGrows_data();
    void discGrows();
    void titleLines();
    void logoStaysInItsBox();
    void antialiasing();

    void fills_data();
    void fills();
    void gradients_data();
    void gradients();
    void maskClipsTheLayersAbove();
    void colourTransform();
    void drawingStopsAtTheStageEdge();

private:
    QImage titleFrame(int frame, bool antialiased = true);

    // Filled by initTestCase and shared by the title movie tests.
    SwfMovie title_;
};

namespace {

// One step of blue away from StageColor, so an exact comparison can tell bare background from the
// drawn stage rectangle, although they look alike.
const QColor Background(0x00, 0x00, 0x41);
const QRgb StageColor = 0x000040;
const QRgb TextColor = 0x0099FF;
const QTransform OneToOne = QTransform::fromScale(0.05, 0.05); // twips to pixels

// Corners run clockwise on screen, since y points down. The winding matters: it puts the inside on
// the right of each edge, which the fill tests rely on. Coordinates are pixels.
QPolygon box(int x0, int y0, int x1, int y1)
{
    return QPolygon({QPoint(x0, y0), QPoint(x1, y0), QPoint(x1, y1), QPoint(x0, y1)});
}

// Drops the alpha byte, so the result can be compared directly with literals such as 0x000040.
QRgb rgb(const QImage &image, QPoint p)
{
    return image.pixel(p) & 0xffffff;
}

// The largest difference in any one channel, not a sum. Alpha is ignored, so colours with and
// without an alpha byte can be mixed.
int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Linear blend per channel, with t held to 0..1. Red to blue at t 0.025 gives 249, 0, 6. The
// result carries full alpha from qRgb, so compare it through distance or hex rather than with a
// bare literal.
QRgb mix(QRgb a, QRgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// Frame numbers start at 1, so this draws what the tests put in movie.frames[0].
QImage render(const SwfMovie &movie, QSize size = QSize(100, 100))
{
    SwfRenderer renderer(&movie);
    return renderer.renderFrame(1, size, Background, OneToOne);
}

QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

} // namespace

void TestSwfRenderer::initTestCase()
{
    SwfDecoder decoder;
    QVERIFY2(decoder.decode(TestMovies::embedded()), qPrintable(decoder.errorString()));
    title_ = decoder.takeMovie();
}

QImage TestSwfRenderer::titleFrame(int frame, bool antialiased)
{
    SwfRenderer renderer(&title_);
    renderer.setAntialiased(antialiased);
    return renderer.renderFrame(frame, QSize(550, 400), Background, OneToOne);
}

void TestSwfRenderer::stageRectangle_data()
{
    QTest::addColumn<int>("frame");
    QTest::newRow("first frame") << 1;
    QTest::newRow("largest disc") << 20;
}

void TestSwfRenderer::stageRectangle()
{
    // The rectangle covers the stage from x 1 on; the first column shows the background.
    QFETCH(int, frame);
    const QImage image = titleFrame(frame);
    // The point at x 1 is in the first column the rectangle covers; together with the check at x 0
    // it pins the left edge to the pixel.
    for (const QPoint p : {QPoint(540, 10), QPoint(545, 395), QPoint(1, 200), QPoint(30, 390)})
        QCOMPARE(hex(rgb(image, p)), hex(StageColor));
    QCOMPARE(hex(rgb(image, QPoint(0, 200))), hex(Background.rgb()));
}

void TestSwfRenderer::discCentre_data()
{
    QTest::addColumn<int>("frame");
    for (int frame : {1, 10, 20, 33, 40})
        QTest::addRow("frame %d", frame) << frame;
}

void TestSwfRenderer::discCentre()
{
    QFETCH(int, frame);
    const QImage image = titleFrame(frame);
    const QRgb centre = rgb(image, QPoint(280, 210)); // the disc's centre is at 280.8, 210.6
    // The probed pixel's middle is about 0.3 pixels off the gradient's centre, hence a tolerance
    // instead of an exact match. The expected colour is the same in every tested frame, whatever
    // the disc's size.
    QVERIFY2(distance(centre, 0x000066) <= 3, qPrintable(hex(centre)));
}

void TestSwfRenderer::discGrows_data()
{
    // Each point is about 150 pixels from the disc's centre, in three directions: 431.5 - 280.8 is
    // 150.7 for the first. That is outside the disc in frame 1 and inside it in frame 20.
    QTest::addColumn<QPoint>("point");
    QTest::newRow("right") << QPoint(431, 211);
    QTest::newRow("above") << QPoint(281, 60);
    QTest::newRow("left") << QPoint(130, 205);
}

void TestSwfRenderer::discGrows()
{
    QFETCH(QPoint, point);
    QCOMPARE(hex(rgb(titleFrame(1), point)), hex(StageColor));

    // At frame 20 the point lies inside the disc, coloured as its gradient gives.
    const SwfDisplayList list = SwfDisplayList::atFrame(title_, 20);
    // The second entry of the display list is the disc; a change in the title movie's layer order
    // would break this lookup.
    const SwfDisplayObject pulse = *std::next(list.objects().begin());
    const SwfFillStyle fill = title_.shapes.value(pulse.characterId).fillStyles.first();
    // A gradient reaches 16384 units from its centre. Scaling by the fill's matrix, then by the
    // object's, gives twips, and dividing by 20 gives pixels. Using m11 alone assumes a round disc
    // without rotation.
    const double radius = 16384 * fill.matrix.m11() * pulse.matrix.m11() / 20;
    const QPointF centre(pulse.matrix.dx() / 20, pulse.matrix.dy() / 20);
    // Half a pixel is added because the colour is compared at the pixel's middle, not at its
    // corner.
    const QPointF d = QPointF(point) + QPointF(0.5, 0.5) - centre;
    const double t = std::hypot(d.x(), d.y()) / radius;
    // Keeps the probe clear of the rim, where edge blending would disturb the gradient colour.
    QVERIFY(t < 0.95);
    const QRgb expected = mix(fill.stops.first().color.rgb(), fill.stops.last().color.rgb(), t);
    const QRgb actual = rgb(titleFrame(20), point);
    QVERIFY2(distance(actual, expected) <= 4,
             qPrintable(QStringLiteral("%1, expected %2").arg(hex(actual), hex(expected))));
}

void TestSwfRenderer::titleLines()
{
    // Text colour only in the two lines' boxes, and some of it in each character's cell.
    const QImage image = titleFrame(1);
    // Top left corners of the two lines, each with four cells 71 pixels wide.
    const QList<QPoint> origins{QPoint(19, 214), QPoint(224, 293)};
    QList<int> cells(8, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pure text colour counts; blended edge pixels are passed over, so they can
            // neither fail the box check nor fill a cell.
            if (rgb(image, QPoint(x, y)) != TextColor)
                continue;
            int cell = -1;
            for (int line = 0; line < 2; ++line) {
                const QPoint o = origins[line];
                // The box is a pixel wider than the cells on the left and at the end. At x 303 in
                // the first line (303 - 19) / 71 is 4, which the clamp brings back to cell 3; x
                // 170 gives cell 2. The two boxes don't overlap, so at most one line sets the
                // cell.
                if (y >= o.y() - 1 && y <= o.y() + 71 && x >= o.x() - 1 && x <= o.x() + 4 * 71)
                    cell = line * 4 + std::clamp((x - o.x()) / 71, 0, 3);
            }
            QVERIFY2(cell >= 0, qPrintable(QStringLiteral("text colour at %1, %2").arg(x).arg(y)));
            ++cells[cell];
        }
    }
    for (int i = 0; i < 8; ++i)
        QVERIFY2(cells[i] > 100, qPrintable(QStringLiteral("character %1").arg(i)));
}

void TestSwfRenderer::logoStaysInItsBox()
{
    const QImage image = titleFrame(1);
    const QRectF logo(49, 68, 242, 116);
    const QRectF lines[] = {QRectF(18, 213, 286, 73), QRectF(223, 292, 286, 73)};
    const QPointF disc(280.8, 210.6);
    int highlight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = rgb(image, QPoint(x, y));
            const QPointF p(x + 0.5, y + 0.5);
            // Both colours must be skipped: column 0 shows the background, not the stage
            // rectangle.
            if (c == StageColor || c == (Background.rgb() & 0xffffff))
                continue;
            // Leaves out the small disc of frame 1 and the text lines. Whatever other colour
            // remains has to belong to the logo.
            if (std::hypot(p.x() - disc.x(), p.y() - disc.y()) < 31 || lines[0].contains(p) ||
                lines[1].contains(p))
                continue;
            QVERIFY2(logo.contains(p),
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(hex(c)).arg(x).arg(y)));
            highlight += distance(c, 0xB9D7FB) <= 16;
        }
    }
    // The faces' gradient brightens to its middle colour.
    QVERIFY(highlight > 0);
}

void TestSwfRenderer::antialiasing()
{
    // The first three characters, away from the disc: text and stage colours only when
    // antialiasing is off, blends between them when it is on.
    const QRect area(19, 214, 3 * 71, 71);
    const auto colours = [&](bool antialiased) {
        const QImage image = titleFrame(1, antialiased);
        QSet<QRgb> found;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                found.insert(rgb(image, QPoint(x, y)));
        }
        return found;
    };
    QCOMPARE(colours(false), (QSet<QRgb>{TextColor, StageColor}));
    QVERIFY(colours(true).size() > 10);
}

void TestSwfRenderer::fills_data()
{
    QTest::addColumn<QList<SwfEdge>>("edges");
    QTest::addColumn<Points>("probes");
    QTest::addColumn<Colors>("colours");

    const QRgb bg = Background.rgb() & 0xffffff;
    // The last two arguments of edges are the fill on the left and the fill on the right. Fills
    // count from 1 in the shape's style list, here red then blue, and 0 means none.
    QTest::newRow("fill on the right of a clockwise run")
        << TestMovies::edges(box(10, 10, 50, 50), 0, 1) << Points{{30, 30}, {70, 70}}
        << Colors{0xff0000, bg};
    QPolygon backwards = box(10, 10, 50, 50);
    std::reverse(backwards.begin(), backwards.end());
    QTest::newRow("fill on the left of a counter-clockwise run")
        << TestMovies::edges(backwards, 1, 0) << Points{{30, 30}, {70, 70}} << Colors{0xff0000, bg};

    // Reversed, the inner run has its right side facing outwards, so fill 1 lies around the hole
    // and nothing lies inside it.
    QPolygon hole = box(30, 30, 70, 70);
    std::reverse(hole.begin(), hole.end());
    QTest::newRow("hole") << TestMovies::edges(box(10, 10, 90, 90), 0, 1) +
                                 TestMovies::edges(hole, 0, 1)
                          << Points{{20, 20}, {50, 50}, {80, 80}} << Colors{0xff0000, bg, 0xff0000};

    // Two squares side by side: the edge between them has red on one side, blue on the other,
    // and is stored once.
    QList<SwfEdge> pair = TestMovies::edges(box(10, 10, 40, 40), 0, 1);
    pair.removeAt(1); // the left square's right side
    QList<SwfEdge> right = TestMovies::edges(box(40, 10, 70, 40), 0, 2);
    for (SwfEdge &e : right) {
        // Boxes are in pixels but edges in twips, so 800 is x 40. Only the right square's left
        // side has both ends there. It runs upwards, with blue already on its right, and gets red
        // on its left in place of the edge removed above.
        if (e.from.x() == 800 && e.to.x() == 800)
            e.fill0 = 1;
    }
    // Pixels 39 and 40 touch the shared edge from either side; exact colours there show that no
    // background seeps through.
    QTest::newRow("two fills on one edge")
        << pair + right << Points{{20, 20}, {39, 25}, {40, 25}, {60, 20}}
        << Colors{0xff0000, 0xff0000, 0x0000ff, 0x0000ff};

    QList<SwfEdge> shuffled =
        TestMovies::edges(box(10, 10, 90, 90), 0, 1) + TestMovies::edges(hole, 0, 1);
    // The fixed seed keeps the order the same from run to run, so a failure can be reproduced.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    QTest::newRow("edges out of order")
        << shuffled << Points{{20, 20}, {50, 50}, {80, 80}} << Colors{0xff0000, bg, 0xff0000};

    QList<SwfEdge> inner = TestMovies::edges(box(30, 30, 70, 70), 1, 1);
    QTest::newRow("an edge with one fill on both sides bounds nothing")
        << TestMovies::edges(box(10, 10, 90, 90), 0, 1) + inner << Points{{50, 50}, {20, 20}}
        << Colors{0xff0000, 0xff0000};
}

void TestSwfRenderer::fills()
{
    QFETCH(QList<SwfEdge>, edges);
    QFETCH(Points, probes);
    QFETCH(Colors, colours);
    SwfMovie movie = TestMovies::blank();
    // The empty outline is only a start: it supplies red as fill 1, and the row's edges replace
    // its own.
    SwfShape shape = TestMovies::solidShape({}, Qt::red);
    SwfFillStyle blue;
    blue.color = Qt::blue;
    shape.fillStyles.append(blue);
    shape.edges = edges;
    movie.shapes.insert(1, shape);
    movie.frames[0].ops.append(TestMovies::place(1, 1));
    const QImage image = render(movie);
    for (int i = 0; i < probes.size(); ++i)
        QCOMPARE(hex(rgb(image, probes[i])), hex(colours[i]));
}

void TestSwfRenderer::gradients_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QTransform>("matrix");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<double>("t");

    const int linear = int(SwfFillStyle::Kind::LinearGradient);
    const int radial = int(SwfFillStyle::Kind::RadialGradient);
    // The gradient square (32768 twips wide) onto 100 pixels, centred on the stage.
    const double s = 100 * 20 / 32768.0;
    const QTransform across(s, 0, 0, s, 1000, 1000);
    // A quarter turn: the gradient's x axis points down the image, so t depends on y alone. Row 74
    // gives 0.745, whatever the column.
    const QTransform down(0, s, -s, 0, 1000, 1000);
    QTest::newRow("linear, left end") << linear << across << QPoint(2, 50) << 0.025;
    QTest::newRow("linear, middle") << linear << across << QPoint(49, 10) << 0.495;
    QTest::newRow("linear, right end") << linear << across << QPoint(97, 90) << 0.975;
    QTest::newRow("linear, turned down") << linear << down << QPoint(10, 74) << 0.745;
    QTest::newRow("linear, turned, across") << linear << down << QPoint(80, 25) << 0.255;
    // Radial t is the distance from the centre over a radius of 50 pixels: x 74 is 24.5 away,
    // giving 0.49.
    QTest::newRow("radial, centre") << radial << across << QPoint(50, 50) << 0.01;
    QTest::newRow("radial, half way") << radial << across << QPoint(74, 49) << 0.49;
    QTest::newRow("radial, stretched")
        << radial << QTransform(s, 0, 0, s / 2, 1000, 1000) << QPoint(49, 62) << 0.50;
    QTest::newRow("radial, outside the rim")
        << radial << QTransform(s / 2, 0, 0, s / 2, 1000, 1000) << QPoint(95, 95) << 1.0;
}

void TestSwfRenderer::gradients()
{
    QFETCH(int, kind);
    QFETCH(QTransform, matrix);
    QFETCH(QPoint, probe);
    QFETCH(double, t);
    SwfMovie movie = TestMovies::blank();
    SwfShape shape = TestMovies::solidShape({box(0, 0, 100, 100)}, Qt::black);
    SwfFillStyle &fill = shape.fillStyles[0];
    fill.kind = SwfFillStyle::Kind(kind);
    fill.matrix = matrix;
    fill.stops = {SwfGradientStop{0, QColor(0xff, 0x00, 0x00)},
                  SwfGradientStop{255, QColor(0x00, 0x00, 0xff)}};
    movie.shapes.insert(1, shape);
    movie.frames[0].ops.append(TestMovies::place(1, 1));
    const QRgb actual = rgb(render(movie), probe);
    const QRgb expected = mix(0xff0000, 0x0000ff, t);
    QVERIFY2(distance(actual, expected) <= 4,
             qPrintable(QStringLiteral("%1, expected %2").arg(hex(actual), hex(expected))));
}

void TestSwfRenderer::maskClipsTheLayersAbove()
{
    SwfMovie movie = TestMovies::blank();
    movie.shapes.insert(1, TestMovies::solidShape({box(0, 0, 50, 100)}, Qt::green));
    movie.shapes.insert(2, TestMovies::solidShape({box(0, 0, 100, 100)}, Qt::red));
    movie.shapes.insert(3, TestMovies::solidShape({box(60, 60, 90, 90)}, Qt::blue));
    SwfDisplayOp mask = TestMovies::place(1, 1);
    // The mask covers layers up to depth 2. The red square at depth 2 is cut to the left half,
    // while the blue one at depth 3 shows although it lies wholly outside the mask.
    mask.clipDepth = 2;
    movie.frames[0].ops = {mask, TestMovies::place(2, 2), TestMovies::place(3, 3)};
    const QImage image = render(movie);
    QCOMPARE(hex(rgb(image, QPoint(25, 50))), hex(0xff0000));         // masked, inside
    QCOMPARE(hex(rgb(image, QPoint(75, 30))), hex(Background.rgb())); // masked, outside
    QCOMPARE(hex(rgb(image, QPoint(75, 75))), hex(0x0000ff));         // above the mask
}

void TestSwfRenderer::colourTransform()
{
    SwfMovie movie = TestMovies::blank();
    movie.shapes.insert(1, TestMovies::solidShape({box(0, 0, 100, 100)}, QColor(200, 100, 0)));
    SwfDisplayOp op = TestMovies::place(1, 1);
    // Four multipliers in 256ths, then four offsets, both in the order red, green, blue, alpha.
    // Red becomes 200 * 128 / 256 = 100, green 100 + 20 = 120, and blue 0 + 255 = 255.
    op.colorTransform = SwfColorTransform{128, 256, 256, 256, 0, 20, 255, 0};
    movie.frames[0].ops = {op};
    QCOMPARE(hex(rgb(render(movie), QPoint(50, 50))), hex(qRgb(100, 120, 255)));
}

void TestSwfRenderer::drawingStopsAtTheStageEdge()
{
    SwfMovie movie = TestMovies::blank();
    movie.shapes.insert(1, TestMovies::solidShape({box(-50, -50, 150, 150)}, Qt::red));
    movie.frames[0].ops = {TestMovies::place(1, 1)};
    // The image is larger than the stage and the shape reaches x and y 150, so without clipping
    // the probes at 120 would be red.
    const QImage image = render(movie, QSize(140, 140));
    QCOMPARE(hex(rgb(image, QPoint(50, 50))), hex(0xff0000));
    QCOMPARE(hex(rgb(image, QPoint(120, 50))), hex(Background.rgb()));
    QCOMPARE(hex(rgb(image, QPoint(50, 120))), hex(Background.rgb()));
}

// Drawing goes into a QImage and no fonts are loaded, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestSwfRenderer)
#include "tst_swfrenderer.moc"
