/*
 * Checks the generator of the title movie from two sides. One test builds the movie again from the
 * installed brush font and compares the encoded bytes with the embedded copy. The other turns Qt
 * paths with cubic curves into quadratic edges and measures how far the original strays from them.
 */
#include "TestMovies.h"

#include "common/movie/SwfWriter.h"
#include "tools/swfgen/OutlineShape.h"
#include "tools/swfgen/TitleMovie.h"

#include <QFont>
#include <QRawFont>
#include <QtTest>

#include <cmath>

class TestTitleMovie : public QObject {
    Q_OBJECT

private slots:
    void committedMovieIsWhatTheGeneratorMakes();
    void cubicsBecomeQuadratics_data();
    void cubicsBecomeQuadratics();
};

namespace {

// The distance from p to the nearest of the points sampled along the edges.
double distanceToEdges(QPointF p, const QList<SwfEdge> &edges)
{
    // With no edges this huge value is returned, which fails any tolerance check.
    double best = 1e300;
    for (const SwfEdge &e : edges) {
        for (int i = 0; i <= 64; ++i) {
            const double t = i / 64.0;
            const QPointF a = e.from;
            // A straight edge gets its midpoint as control point, which turns the quadratic
            // formula below into plain linear interpolation. The conversion to QPointF comes
            // before the halving, so the midpoint isn't rounded to whole twips.
            const QPointF c = e.curved ? QPointF(e.control) : (QPointF(e.from) + e.to) / 2;
            const QPointF b = e.to;
            const QPointF q = (1 - t) * (1 - t) * a + 2 * t * (1 - t) * c + t * t * b;
            best = std::min(best, std::hypot(q.x() - p.x(), q.y() - p.y()));
        }
    }
    return best;
}

} // namespace

void TestTitleMovie::committedMovieIsWhatTheGeneratorMakes()
{
    QFont font(QStringLiteral("AR PL UKai CN"));
    font.setPixelSize(1024);
    // Hinting would shift outline points to fit the pixel grid, and the comparison is byte for
    // byte.
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(font);
    // Qt substitutes another family when the requested one is absent, so the name of the font
    // actually loaded decides whether to skip.
    if (raw.familyName() != QLatin1String("AR PL UKai CN"))
        QSKIP("the brush face AR PL UKai CN is not installed");
    QCOMPARE(SwfWriter::encode(TitleMovie::build(raw)), TestMovies::embedded());
}

void TestTitleMovie::cubicsBecomeQuadratics_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<double>("tolerance");
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(0, 0, 3000, 1200));
    QTest::newRow("ellipse") << ellipse << 0.5;
    QPainterPath wave;
    wave.moveTo(0, 0);
    // The control points lie on opposite sides, so the curve bends both ways; a single quadratic
    // can't do that, and the converter has to split it.
    wave.cubicTo(1000, -2000, 2000, 2000, 3000, 0);
    wave.lineTo(3000, 500);
    QTest::newRow("s-curve, coarse") << wave << 4.0;
    QTest::newRow("s-curve, fine") << wave << 0.25;
}

void TestTitleMovie::cubicsBecomeQuadratics()
{
    QFETCH(QPainterPath, path);
    QFETCH(double, tolerance);
    const QList<SwfEdge> edges = OutlineShape::fromPath(path, 1, 1, tolerance);
    QVERIFY(!edges.isEmpty());
    // Closed and connected, with the fill on one side.
    for (int i = 0; i < edges.size(); ++i) {
        // The modulo ties the last edge to the first. The wave ends at 3000, 500 without returning
        // to its start, so the converter must add the closing edge itself.
        QCOMPARE(edges[(i + 1) % edges.size()].from, edges[i].to);
        QCOMPARE(edges[i].fill1, 1);
    }
    // Every point of the original lies near the edges (whole twips add half a twip).
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        for (const QPointF &p : polygon) {
            const double d = distanceToEdges(p, edges);
            // Distances are taken to sampled points and can come out slightly too large; the rest
            // of the extra 1.0 leaves room for that.
            QVERIFY2(d <= tolerance + 1.0,
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(d).arg(p.x()).arg(p.y())));
        }
    }
}

// Fonts need a GUI application object, which this macro creates.
QTEST_MAIN(TestTitleMovie)
#include "tst_titlemovie.moc"
