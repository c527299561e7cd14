/*
 * Checks the SWF reader, decoder, writer and display list against each other and against bytes
 * laid out by hand. The embedded movie is decoded and inspected down to its colours, positions and
 * per-frame motion, then encoded again and compared. Other movies are built in memory, written by
 * SwfWriter and read back, while hand-written tag bodies cover records whose exact bits matter.
 * The last group feeds damaged files to the decoder, which must refuse each one with a fitting
 * message. Lengths are in twips, 20 to a pixel, unless a test multiplies by 20 itself.
 */
#include "TestMovies.h"

#include "common/movie/SwfBitReader.h"
#include "common/movie/SwfBitWriter.h"
#include "common/movie/SwfDecoder.h"
#include "common/movie/SwfDisplayList.h"
#include "common/movie/SwfWriter.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <algorithm>

using Colors = QList<QRgb>;

class TestSwfDecoder : public QObject {
    Q_OBJECT

private slots:
    void bitFields_data();
    void bitFields();
    void readingPastTheEndFails();

    void embeddedHeader();
    void embeddedTags();
    void embeddedStage();
    void embeddedPulse();
    void pulseScale_data();
    void pulseScale();
    void onlyThePulseMoves();
    void logoGradients_data();
    void logoGradients();
    void titleLines_data();
    void titleLines();
    void embeddedRoundTrip();

    void shapeEdgesRoundTrip();
    void styleCounts_data();
    void styleCounts();
    void longEdgesAreSplit();
    void newStylesReplaceTheLists();
    void fonts_data();
    void fonts();
    void textRecordsInherit();
    void displayOps();
    void unknownTagsAreSkipped();

    void brokenInput_data();
    void brokenInput();
    void truncatedInsideEachTag_data();
    void truncatedInsideEachTag();
    void corpus_data();
    void corpus();

private:
    static SwfMovie decodeOrFail(const QByteArray &swf, bool *ok);
    static SwfMovie embeddedMovie();
};

namespace {

// The extent of the edges' end points, placed by `m`, in whole twips.
SwfRect extent(const QList<SwfEdge> &edges, const QTransform &m = {})
{
    // Only end points count, so a curve that bulges past them is not covered by the result.
    QPolygonF points;
    for (const SwfEdge &e : edges)
        points << m.map(QPointF(e.from)) << m.map(QPointF(e.to));
    const QRectF r = points.boundingRect();
    // SwfRect takes both x limits first and then both y limits. Rounding outwards keeps fractional
    // points inside the rectangle.
    return SwfRect{int(std::floor(r.left())), int(std::ceil(r.right())), int(std::floor(r.top())),
                   int(std::ceil(r.bottom()))};
}

Colors stopColors(const SwfFillStyle &style)
{
    Colors result;
    // Alpha is masked off so that the stops compare with plain 0xRRGGBB constants.
    for (const SwfGradientStop &stop : style.stops)
        result.append(stop.color.rgb() & 0xffffff);
    return result;
}

// Static text stores glyph indexes, not characters, so the string is recovered through the code
// table of each record's font. An unknown font or index yields a null character, which makes the
// comparison with the expected title fail.
QString glyphText(const SwfMovie &movie, const SwfText &text)
{
    QString result;
    for (const SwfTextRecord &record : text.records) {
        const SwfFont font = movie.fonts.value(record.fontId);
        for (const SwfGlyphEntry &glyph : record.glyphs)
            result += QChar(font.codes.value(glyph.index));
    }
    return result;
}

// A DefineShape2 body (id 1) with one red fill and no line styles, then `records`.
QByteArray shapeBody(const std::function<void(SwfBitWriter &)> &records)
{
    SwfBitWriter w;
    // The order is that of the tag: character id, bounds, fill count, then the type byte 0x00 for
    // a solid fill with its three colour bytes, and the line count. The callback starts with the
    // fill and line bit widths, which come next.
    w.ui16(1);
    SwfWriter::writeRect(w, SwfRect{0, 2000, 0, 2000});
    w.ui8(1);
    w.ui8(0x00);
    w.ui8(0xff);
    w.ui8(0);
    w.ui8(0);
    w.ui8(0); // no line styles
    records(w);
    return w.data();
}

// The body bypasses the encoder's shape code, so it may hold records the encoder would not
// produce, including invalid ones. The tag must go in before End, where decoding stops.
QByteArray withShapeBody(const QByteArray &body)
{
    SwfMovie movie = TestMovies::blank();
    QByteArray swf = SwfWriter::encode(movie);
    return TestMovies::insertBeforeEnd(swf, SwfWriter::tag(SwfTag::DefineShape2, body));
}

} // namespace

// Does not fail the test by itself: it logs the decoder's message and reports through `ok`, which
// the caller has to check before using the movie.
SwfMovie TestSwfDecoder::decodeOrFail(const QByteArray &swf, bool *ok)
{
    SwfDecoder decoder;
    *ok = decoder.decode(swf);
    if (!*ok)
        qWarning() << decoder.errorString();
    return decoder.takeMovie();
}

// Does not report a decoding failure; embeddedHeader decodes the same bytes and checks the result.
SwfMovie TestSwfDecoder::embeddedMovie()
{
    SwfDecoder decoder;
    decoder.decode(TestMovies::embedded());
    return decoder.takeMovie();
}

void TestSwfDecoder::bitFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QList<int>>("values");

    // 0xb5 is 1011 0101, cut into 1, 011 and 0101. In `fields` the letter gives the kind, u for
    // unsigned, s for signed and b for whole bytes, and the number gives the width in bits.
    QTest::newRow("unsigned") << QByteArray::fromHex("b5") << "u1 u3 u4" << QList<int>{1, 3, 5};
    // 0xe5 is 1110 0101: 111 is -1, 00 is 0 and 101 is -3 in two's complement.
    QTest::newRow("signed") << QByteArray::fromHex("e5") << "s3 s2 s3" << QList<int>{-1, 0, -3};
    // A single signed bit is all sign, so a set bit reads as -1 and not 1.
    QTest::newRow("one signed bit") << QByteArray::fromHex("80") << "s1 s1" << QList<int>{-1, 0};
    QTest::newRow("across bytes") << QByteArray::fromHex("0ff0") << "u4 u8 u4"
                                  << QList<int>{0, 255, 0};
    // The stage of a 550 x 400 movie: 15-bit fields 0, 11000, 0, 8000.
    QTest::newRow("rectangle") << QByteArray::fromHex("7800055f00000fa000") << "u5 s15 s15 s15 s15"
                               << QList<int>{15, 0, 11000, 0, 8000};
    QTest::newRow("bytes are little-endian")
        << QByteArray::fromHex("340012") << "b16 b8" << QList<int>{0x34, 0x12};
    // After one bit of 0xff the other seven are dropped, and the 16-bit value comes from 01 02,
    // low byte first.
    QTest::newRow("byte fields skip the rest of a byte")
        << QByteArray::fromHex("ff0102") << "u1 b16" << QList<int>{1, 0x0201};
}

void TestSwfDecoder::bitFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fields);
    QFETCH(QList<int>, values);
    SwfBitReader r(bytes.constData(), bytes.size());
    QList<int> read;
    for (const QString &field : fields.split(QLatin1Char(' '))) {
        const int bits = field.mid(1).toInt();
        if (field.startsWith(QLatin1Char('u')))
            read.append(int(r.ub(bits)));
        else if (field.startsWith(QLatin1Char('s')))
            read.append(r.sb(bits));
        else
            read.append(bits == 16 ? r.ui16() : r.ui8());
    }
    QVERIFY(r.ok());
    QCOMPARE(read, values);
}

void TestSwfDecoder::readingPastTheEndFails()
{
    const QByteArray bytes = QByteArray::fromHex("ffff");
    SwfBitReader r(bytes.constData(), bytes.size());
    QCOMPARE(r.ub(12), 0xfffu);
    // Only 4 of the 16 bits are left. The reader returns 0 rather than a partial value, and the
    // failure sticks: the next read gives 0 as well.
    QCOMPARE(r.ub(8), 0u);
    QVERIFY(!r.ok());
    QCOMPARE(r.ui16(), 0);

    SwfBitReader wide(bytes.constData(), bytes.size());
    // Wider than a 32-bit result can hold, and wider than the data; it must end in a failed
    // reader.
    wide.ub(33);
    QVERIFY(!wide.ok());
}

void TestSwfDecoder::embeddedHeader()
{
    const QByteArray swf = TestMovies::embedded();
    QVERIFY(swf.startsWith("FWS")); // uncompressed
    SwfDecoder decoder;
    QVERIFY2(decoder.decode(swf), qPrintable(decoder.errorString()));
    const SwfHeader &header = decoder.movie().header;
    QCOMPARE(header.version, 6);
    QCOMPARE(header.fileLength, quint32(swf.size()));
    // In twips: 11000 by 8000 for a stage of 550 x 400 pixels.
    QCOMPARE(header.frameSize, (SwfRect{0, 550 * 20, 0, 400 * 20}));
    QCOMPARE(header.framesPerSecond(), 12.0);
    QCOMPARE(header.frameCount, 40);
    QCOMPARE(decoder.movie().frameCount(), 40);
    // Small, as the movie it stands for (about 5 KB).
    QVERIFY2(swf.size() <= 6000, qPrintable(QString::number(swf.size())));
}

void TestSwfDecoder::embeddedTags()
{
    // Only shapes, one embedded font, static text and the display list: no scripts, sounds or
    // bitmaps, and nothing the player would skip.
    const QByteArray swf = TestMovies::embedded();
    const QList<int> allowed{
        SwfTag::SetBackgroundColor, SwfTag::DefineShape, SwfTag::DefineFont2, SwfTag::DefineText,
        SwfTag::PlaceObject2,       SwfTag::ShowFrame,   SwfTag::End};
    const QList<TestMovies::TagSpan> tags = TestMovies::tags(swf);
    int frames = 0;
    int fonts = 0;
    for (const TestMovies::TagSpan &tag : tags) {
        QVERIFY2(allowed.contains(tag.code), qPrintable(SwfDecoder::tagName(tag.code)));
        // Adds 1 when the comparison holds, as == binds tighter than +=.
        frames += tag.code == SwfTag::ShowFrame;
        fonts += tag.code == SwfTag::DefineFont2;
    }
    QCOMPARE(frames, 40);
    QCOMPARE(fonts, 1);
    QCOMPARE(tags.last().code, int(SwfTag::End));
    // The End tag closes the file exactly, with no bytes after it.
    QCOMPARE(tags.last().bodyOffset + tags.last().length, swf.size());

    SwfDecoder decoder;
    QVERIFY(decoder.decode(swf));
    QVERIFY(decoder.skippedTags().isEmpty());
}

void TestSwfDecoder::embeddedStage()
{
    const SwfMovie movie = embeddedMovie();
    const SwfDisplayList list = SwfDisplayList::atFrame(movie, 1);
    // The objects are keyed by depth, so the first one is painted beneath all the others.
    const SwfDisplayObject bottom = list.objects().first();
    QCOMPARE(movie.kindOf(bottom.characterId), SwfMovie::CharacterKind::Shape);
    const SwfShape stage = movie.shapes.value(bottom.characterId);
    QCOMPARE(stage.fillStyles.size(), 1);
    QCOMPARE(stage.fillStyles[0].kind, SwfFillStyle::Kind::Solid);
    QCOMPARE(stage.fillStyles[0].color, QColor(0x00, 0x00, 0x40));
    // The rectangle starts at x = 20, one pixel in from the stage's left edge, and reaches the
    // other three edges exactly.
    QCOMPARE(extent(stage.edges, bottom.matrix), (SwfRect{20, 11000, 0, 8000}));
}

void TestSwfDecoder::embeddedPulse()
{
    const SwfMovie movie = embeddedMovie();
    const SwfDisplayList list = SwfDisplayList::atFrame(movie, 1);
    // Second from the bottom, directly above the stage rectangle; pulseScale and onlyThePulseMoves
    // find the disc by the same position.
    const SwfDisplayObject pulse = *std::next(list.objects().begin());
    const SwfShape disc = movie.shapes.value(pulse.characterId);
    QCOMPARE(disc.fillStyles.size(), 1);
    const SwfFillStyle fill = disc.fillStyles[0];
    // SWF gradients are defined on a square that reaches from -16384 to 16384, and the matrix
    // shrinks it to the shape. 16384 times the scale is therefore the gradient's radius, 586 twips
    // or 29.3 pixels.
    QCOMPARE(fill.kind, SwfFillStyle::Kind::RadialGradient);
    QCOMPARE(stopColors(fill), (Colors{0x000066, 0x0B3493}));
    QCOMPARE(fill.stops.first().ratio, 0);
    QCOMPARE(fill.stops.last().ratio, 255);
    // The gradient's rim is the disc's rim: 29.3 pixels around the centre.
    QCOMPARE(qRound(16384 * fill.matrix.m11()), 586);
    // The points lie around the shape's own origin, which makes the translation checked below the
    // disc's centre and lets the scale change its size without moving it. One twip is allowed for
    // rounding to whole coordinates.
    for (const SwfEdge &edge : disc.edges)
        QVERIFY(std::abs(std::hypot(edge.to.x(), edge.to.y()) - 586) <= 1);
    QCOMPARE(pulse.matrix.dx(), 280.8 * 20);
    QCOMPARE(pulse.matrix.dy(), 210.6 * 20);
}

void TestSwfDecoder::pulseScale_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<double>("scale");
    QTest::newRow("first frame") << 1 << 1.0;
    // 19 steps of about 0.325 lead from 1.0 at frame 1 to 7.177 at frame 20.
    QTest::newRow("peak") << 20 << 7.177;
    QTest::newRow("last frame") << 40 << 1.0;
}

void TestSwfDecoder::pulseScale()
{
    QFETCH(int, frame);
    QFETCH(double, scale);
    const SwfMovie movie = embeddedMovie();
    const SwfDisplayList list = SwfDisplayList::atFrame(movie, frame);
    const QTransform m = std::next(list.objects().begin())->matrix;
    // The tolerance takes up the rounding of the stored fixed-point scale.
    QVERIFY(std::abs(m.m11() - scale) < 0.0005);
    QCOMPARE(m.m22(), m.m11());
    QCOMPARE(m.m12(), 0.0);
    QCOMPARE(m.m21(), 0.0);
}

void TestSwfDecoder::onlyThePulseMoves()
{
    const SwfMovie movie = embeddedMovie();
    const int pulseDepth = std::next(SwfDisplayList::atFrame(movie, 1).objects().begin()).key();
    double previous = 1;
    // Starts at frame 2, since frame 1 puts the objects on the stage. Frames count from 1 but the
    // list from 0, hence `frame - 1`.
    for (int frame = 2; frame <= movie.frameCount(); ++frame) {
        const QList<SwfDisplayOp> &ops = movie.frames[frame - 1].ops;
        QCOMPARE(ops.size(), 1);
        QCOMPARE(ops[0].depth, pulseDepth);
        // A move without a character id changes the object already at that depth, so the disc is
        // not placed anew.
        QVERIFY(ops[0].move);
        QVERIFY(!ops[0].characterId);
        QVERIFY(ops[0].matrix);
        const double scale = ops[0].matrix->m11();
        // 0.325 a frame up to frame 20, then 0.309 a frame down.
        const double step = frame <= 20 ? 0.325 : -0.309;
        QVERIFY2(std::abs(scale - previous - step) < 0.001,
                 qPrintable(
                     QStringLiteral("frame %1: %2 after %3").arg(frame).arg(scale).arg(previous)));
        QCOMPARE(ops[0].matrix->dx(), 280.8 * 20);
        previous = scale;
    }
}

void TestSwfDecoder::logoGradients_data()
{
    QTest::addColumn<Colors>("stops");
    QTest::newRow("face") << Colors{0x4495F7, 0xB9D7FB, 0x4495FF};
    QTest::newRow("lit bevel") << Colors{0x0957A6, 0x3192F2};
    QTest::newRow("shaded bevel") << Colors{0x04284A, 0x1256C7};
}

void TestSwfDecoder::logoGradients()
{
    QFETCH(Colors, stops);
    const SwfMovie movie = embeddedMovie();
    const SwfDisplayList list = SwfDisplayList::atFrame(movie, 1);
    int found = 0;
    for (const SwfDisplayObject &object : list.objects()) {
        const SwfShape shape = movie.shapes.value(object.characterId);
        for (const SwfFillStyle &fill : shape.fillStyles) {
            // The three colour lists differ, so a match names one part of the logo; `found` must
            // end at 1, which catches both a missing part and a repeated one.
            if (fill.kind != SwfFillStyle::Kind::LinearGradient || stopColors(fill) != stops)
                continue;
            ++found;
            const SwfRect r = extent(shape.edges, object.matrix);
            // The logo's box in pixels, 50 to 290 across and 69 to 183 down, turned into twips.
            QVERIFY(r.xMin >= 50 * 20 && r.xMax <= 290 * 20);
            QVERIFY(r.yMin >= 69 * 20 && r.yMax <= 183 * 20);
        }
    }
    QCOMPARE(found, 1);
}

void TestSwfDecoder::titleLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("first") << 0 << QStringLiteral("模拟考试") << QPoint(19, 214);
    QTest::newRow("second") << 1 << QStringLiteral("练习系统") << QPoint(224, 293);
}

void TestSwfDecoder::titleLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QPoint, origin);
    const SwfMovie movie = embeddedMovie();
    QList<SwfDisplayObject> texts;
    const SwfDisplayList list = SwfDisplayList::atFrame(movie, 1);
    for (const SwfDisplayObject &object : list.objects()) {
        if (movie.kindOf(object.characterId) == SwfMovie::CharacterKind::Text)
            texts.append(object);
    }
    QCOMPARE(texts.size(), 2);
    // The display list runs from the lowest depth up, so this index relies on the first title line
    // lying below the second.
    const SwfDisplayObject object = texts[line];
    // The line's position sits wholly in the object's translation; a scale here would change the
    // 71-pixel height checked below.
    QCOMPARE(object.matrix, QTransform::fromTranslate(origin.x() * 20, origin.y() * 20));
    const SwfText swfText = movie.texts.value(object.characterId);
    QCOMPARE(glyphText(movie, swfText), text);
    for (const SwfTextRecord &record : swfText.records) {
        QCOMPARE(record.color, QColor(0x00, 0x99, 0xFF));
        QCOMPARE(record.height, 71 * 20);
        const SwfFont font = movie.fonts.value(record.fontId);
        // An empty glyph would decode without an error and simply not be painted.
        for (const SwfGlyphEntry &glyph : record.glyphs)
            QVERIFY(!font.glyphs.value(glyph.index).edges.isEmpty());
    }
    // The font holds the eight characters of the two lines and nothing else.
    QCOMPARE(movie.fonts.size(), 1);
    QCOMPARE(movie.fonts.first().glyphs.size(), 8);
}

void TestSwfDecoder::embeddedRoundTrip()
{
    const QByteArray swf = TestMovies::embedded();
    SwfDecoder decoder;
    QVERIFY(decoder.decode(swf));
    // Equality of bytes is stricter than equality of movies: the tag order and the chosen bit
    // widths have to come out the same too. A change to the encoder's output for the embedded
    // content shows up here.
    QCOMPARE(SwfWriter::encode(decoder.movie()), swf);
}

void TestSwfDecoder::shapeEdgesRoundTrip()
{
    SwfMovie movie = TestMovies::blank();
    SwfShape shape;
    shape.tagCode = SwfTag::DefineShape2;
    shape.bounds = SwfRect{-100, 2000, -50, 2000};
    SwfFillStyle red;
    red.color = Qt::red;
    SwfFillStyle blue;
    blue.color = Qt::blue;
    shape.fillStyles = {red, blue};
    shape.lineStyles = {SwfLineStyle{40, Qt::green}};
    // Fill and line numbers count from 1, and 0 means none, so {red, blue} are fills 1 and 2.
    const auto edge = [](QPoint from, QPoint to, quint16 f0, quint16 f1, quint16 line) {
        SwfEdge e;
        e.from = from;
        e.to = to;
        e.fill0 = f0;
        e.fill1 = f1;
        e.line = line;
        return e;
    };
    shape.edges.append(edge({0, 0}, {1000, 0}, 0, 1, 0));         // horizontal
    // Has a fill on each side, blue as fill0 and red as fill1, so that a mix-up of the two would
    // show.
    shape.edges.append(edge({1000, 0}, {1000, 1000}, 2, 1, 1));   // vertical, both sides
    shape.edges.append(edge({1000, 1000}, {-100, 900}, 0, 1, 1)); // general
    SwfEdge curve = edge({-100, 900}, {0, 0}, 0, 1, 0);
    curve.curved = true;
    curve.control = QPoint(-50, -50);
    shape.edges.append(curve);
    // The edge before it ends at (0, 0), so the writer has to record a move to (1500, 1500); the
    // style also drops to a line with no fill.
    shape.edges.append(edge({1500, 1500}, {1600, 1700}, 0, 0, 1)); // after a move
    movie.shapes.insert(1, shape);

    bool ok = false;
    const SwfMovie decoded = decodeOrFail(SwfWriter::encode(movie), &ok);
    QVERIFY(ok);
    const SwfShape back = decoded.shapes.value(1);
    QCOMPARE(back.edges, shape.edges);
    QCOMPARE(back.fillStyles, shape.fillStyles);
    QCOMPARE(back.lineStyles, shape.lineStyles);
    QCOMPARE(back.bounds, shape.bounds);
}

void TestSwfDecoder::styleCounts_data()
{
    QTest::addColumn<int>("tagCode");
    QTest::addColumn<int>("count");
    // In the later shape tags a count byte of 255 announces a 16-bit count, whereas in DefineShape
    // it is the count itself. 255 is thus the value where the two readings part.
    QTest::newRow("DefineShape, 255 fills") << int(SwfTag::DefineShape) << 255;
    QTest::newRow("DefineShape2, 300 fills") << int(SwfTag::DefineShape2) << 300;
    QTest::newRow("DefineShape3, 255 fills with alpha") << int(SwfTag::DefineShape3) << 255;
}

void TestSwfDecoder::styleCounts()
{
    QFETCH(int, tagCode);
    QFETCH(int, count);
    SwfMovie movie = TestMovies::blank();
    SwfShape shape;
    shape.tagCode = tagCode;
    for (int i = 0; i < count; ++i) {
        SwfFillStyle fill;
        // The blue part keeps colours apart once i passes 255: 43 gives (43, 212, 0) and 299 gives
        // (43, 212, 1). Alpha varies only for DefineShape3, the one tag here that stores it.
        fill.color = QColor(i % 256, 255 - i % 256, i / 256,
                            tagCode == SwfTag::DefineShape3 ? i % 256 : 255);
        shape.fillStyles.append(fill);
        SwfEdge e;
        e.from = QPoint(i, 0);
        e.to = QPoint(i + 1, 0);
        // Each edge uses its own fill, so the last index equals `count` and tests that the index
        // fields are wide enough; 300 needs 9 bits.
        e.fill1 = quint16(i + 1);
        shape.edges.append(e);
    }
    shape.lineStyles.resize(count, SwfLineStyle{20, Qt::black});
    movie.shapes.insert(1, shape);
    bool ok = false;
    const SwfMovie decoded = decodeOrFail(SwfWriter::encode(movie), &ok);
    QVERIFY(ok);
    QCOMPARE(decoded.shapes.value(1).fillStyles, shape.fillStyles);
    QCOMPARE(decoded.shapes.value(1).lineStyles.size(), count);
    QCOMPARE(decoded.shapes.value(1).edges.last().fill1, count);
}

void TestSwfDecoder::longEdgesAreSplit()
{
    // One record holds deltas of up to 17 bits; longer edges are stored as several.
    SwfMovie movie = TestMovies::blank();
    SwfShape shape = TestMovies::solidShape({}, Qt::red);
    SwfEdge line;
    line.from = QPoint(0, 0);
    // The x delta is 1048576, while a signed 17-bit delta reaches 65535, so the line alone takes
    // at least 17 records.
    line.to = QPoint(1 << 20, -(1 << 19));
    line.fill1 = 1;
    SwfEdge curve;
    curve.from = line.to;
    curve.control = QPoint(3 << 19, 1 << 20);
    curve.to = QPoint(0, 0);
    curve.curved = true;
    curve.fill1 = 1;
    shape.edges = {line, curve};
    movie.shapes.insert(1, shape);
    bool ok = false;
    const SwfMovie decoded = decodeOrFail(SwfWriter::encode(movie), &ok);
    QVERIFY(ok);
    const QList<SwfEdge> edges = decoded.shapes.value(1).edges;
    QVERIFY(edges.size() > 2);
    QCOMPARE(edges.first().from, line.from);
    QCOMPARE(edges.last().to, curve.to);
    // The pieces must join without gaps, and the corner between line and curve must survive as an
    // exact point; rounding in the split may not shift it.
    for (int i = 1; i < edges.size(); ++i)
        QCOMPARE(edges[i].from, edges[i - 1].to);
    QVERIFY(
        std::any_of(edges.begin(), edges.end(), [&](const SwfEdge &e) { return e.to == line.to; }));
}

void TestSwfDecoder::newStylesReplaceTheLists()
{
    const QByteArray body = shapeBody([](SwfBitWriter &w) {
        w.ub(1, 4); // fill bits
        w.ub(0, 4); // line bits
        // Fill 1 (the red one), from the origin to the right.
        w.ub(0, 1);       // a style change
        // The five flags stand for new styles, line, fill1, fill0 and move, from the high bit
        // down.
        w.ub(0b00100, 5); // fill1 given
        w.ub(1, 1);
        w.ub(0b11, 2); // a straight edge
        // The width field holds the delta's bits minus two, so 6 means 8.
        w.ub(6, 4);    // of 8-bit deltas
        w.ub(0b00, 2); // horizontal
        w.sb(100, 8);
        // New styles: one blue fill, and fill 1 now means it.
        w.ub(0, 1);
        w.ub(0b10100, 5); // new styles, fill1 given
        // The index is written before the new style arrays in the same record, yet it refers to
        // them. A decoder that resolved it at once would pick red.
        w.ub(1, 1);
        w.ui8(1);
        w.ui8(0x00);
        w.ui8(0);
        w.ui8(0);
        w.ui8(0xff);
        w.ui8(0); // no line styles
        // New style arrays bring new index widths, which apply to the records that follow.
        w.ub(1, 4);
        w.ub(0, 4);
        w.ub(0b11, 2);
        w.ub(6, 4);
        w.ub(0b01, 2); // vertical
        w.sb(100, 8);
        w.ub(0, 6); // the end
    });
    bool ok = false;
    const SwfMovie movie = decodeOrFail(withShapeBody(body), &ok);
    QVERIFY(ok);
    const SwfShape shape = movie.shapes.value(1);
    // The decoder joins the lists instead of replacing them: blue becomes the second fill, and the
    // edge's fill 1 of the new list is renumbered to 2.
    QCOMPARE(shape.fillStyles.size(), 2);
    QCOMPARE(shape.fillStyles[0].color, QColor(0xff, 0, 0));
    QCOMPARE(shape.fillStyles[1].color, QColor(0, 0, 0xff));
    QCOMPARE(shape.edges.size(), 2);
    QCOMPARE(shape.edges[0].fill1, 1);
    QCOMPARE(shape.edges[0].to, QPoint(100, 0));
    QCOMPARE(shape.edges[1].fill1, 2);
    QCOMPARE(shape.edges[1].to, QPoint(100, 100));
}

void TestSwfDecoder::fonts_data()
{
    QTest::addColumn<int>("tagCode");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("layout");
    QTest::addColumn<int>("edgesPerGlyph");
    QTest::newRow("DefineFont") << int(SwfTag::DefineFont) << 6 << false << 20;
    QTest::newRow("DefineFont2, version 6 text records")
        << int(SwfTag::DefineFont2) << 6 << false << 20;
    QTest::newRow("DefineFont2, version 8 text records")
        << int(SwfTag::DefineFont2) << 8 << false << 20;
    QTest::newRow("DefineFont2 with layout") << int(SwfTag::DefineFont2) << 6 << true << 20;
    // A pair of edges takes at least 32 bits here, so 20000 edges fill at least 40000 bytes and
    // the third glyph starts beyond 65535, out of reach of 16-bit offsets.
    QTest::newRow("DefineFont2 with wide offsets")
        << int(SwfTag::DefineFont2) << 6 << false << 20000;
    QTest::newRow("DefineFont3") << int(SwfTag::DefineFont3) << 8 << true << 20;
}

void TestSwfDecoder::fonts()
{
    QFETCH(int, tagCode);
    QFETCH(int, version);
    QFETCH(bool, layout);
    QFETCH(int, edgesPerGlyph);

    SwfMovie movie = TestMovies::blank(100, 100, 1, version);
    SwfFont font;
    font.tagCode = tagCode;
    font.name = QStringLiteral("测试");
    font.hasLayout = layout;
    for (int g = 0; g < 3; ++g) {
        SwfShape glyph;
        glyph.tagCode = 0;
        for (int i = 0; i < edgesPerGlyph; ++i) {
            SwfEdge e;
            // Odd edges end 50 units off the glyph's base line while the next one starts back on
            // it, so the glyph data contains moves as well as edges.
            e.from = QPoint(i * 3, -g * 7);
            e.to = QPoint(i * 3 + 3, (i % 2) * 50 - g * 7);
            e.fill1 = 1;
            glyph.edges.append(e);
        }
        font.glyphs.append(glyph);
        font.codes.append(quint16(0x6a21 + g));
        font.advances.append(1000 + g);
    }
    font.ascent = 900;
    font.descent = 124;
    movie.fonts.insert(1, font);

    SwfText text;
    text.matrix = QTransform::fromTranslate(100, 200);
    text.bounds = SwfRect{0, 2000, 0, 400};
    SwfTextRecord first;
    first.fontId = 1;
    first.color = QColor(0, 0x99, 0xff);
    first.height = 400;
    first.x = 10;
    first.y = 350;
    // The negative advance and the glyphs out of order make sure that advances are read as signed
    // and indexes are stored as given.
    first.glyphs = {SwfGlyphEntry{2, 400}, SwfGlyphEntry{0, -30}, SwfGlyphEntry{1, 380}};
    SwfTextRecord second = first;
    second.x = 0;
    second.y = 800;
    second.color = Qt::red;
    second.glyphs = {SwfGlyphEntry{1, 400}};
    text.records = {first, second};
    movie.texts.insert(2, text);

    bool ok = false;
    const SwfMovie decoded = decodeOrFail(SwfWriter::encode(movie), &ok);
    QVERIFY(ok);
    const SwfFont back = decoded.fonts.value(1);
    QCOMPARE(back.glyphs.size(), 3);
    for (int g = 0; g < 3; ++g)
        QCOMPARE(back.glyphs[g].edges, font.glyphs[g].edges);
    // DefineFont holds outlines alone, so codes and name cannot come back from it.
    if (tagCode != SwfTag::DefineFont) {
        QCOMPARE(back.codes, font.codes);
        QCOMPARE(back.name, font.name);
    }
    if (layout) {
        QCOMPARE(back.advances, font.advances);
        QCOMPARE(back.ascent, font.ascent);
    }
    const SwfText backText = decoded.texts.value(2);
    QCOMPARE(backText.matrix, text.matrix);
    QCOMPARE(backText.records.size(), 2);
    for (int r = 0; r < 2; ++r) {
        QCOMPARE(backText.records[r].glyphs, text.records[r].glyphs);
        QCOMPARE(backText.records[r].x, text.records[r].x);
        QCOMPARE(backText.records[r].y, text.records[r].y);
        QCOMPARE(backText.records[r].color, text.records[r].color);
        QCOMPARE(backText.records[r].height, text.records[r].height);
        QCOMPARE(backText.records[r].fontId, 1);
    }
}

void TestSwfDecoder::textRecordsInherit()
{
    // A record without font, colour or offsets goes on where the one before it left off.
    SwfBitWriter w;
    w.ui16(2);
    SwfWriter::writeRect(w, SwfRect{0, 100, 0, 100});
    SwfWriter::writeMatrix(w, QTransform());
    w.ui8(2); // glyph bits
    w.ui8(8); // advance bits
    // The high bit marks a text record; the low four say that font, colour, y offset and x offset
    // follow.
    w.ui8(0x8f);
    w.ui16(1); // font
    w.ui8(0x11);
    w.ui8(0x22);
    w.ui8(0x33);
    w.si16(5);   // x
    w.si16(300); // y
    w.ui16(240); // height
    w.ui8(2);
    w.ub(1, 2);
    w.sb(100, 8);
    w.ub(2, 2);
    w.sb(90, 8);
    // With the four flags clear, the glyph count follows at once.
    w.ui8(0x80); // nothing new
    w.ui8(1);
    w.ub(3, 2);
    w.sb(-7, 8);
    w.ui8(0);

    SwfMovie movie = TestMovies::blank(100, 100, 1, 8);
    QByteArray swf = SwfWriter::encode(movie);
    swf = TestMovies::insertBeforeEnd(swf, SwfWriter::tag(SwfTag::DefineText, w.data()));
    bool ok = false;
    const SwfMovie decoded = decodeOrFail(swf, &ok);
    QVERIFY(ok);
    const SwfText text = decoded.texts.value(2);
    QCOMPARE(text.records.size(), 2);
    const SwfTextRecord second = text.records[1];
    QCOMPARE(second.fontId, 1);
    QCOMPARE(second.color, QColor(0x11, 0x22, 0x33));
    QCOMPARE(second.height, 240);
    // Inheriting x means continuing after the last glyph: the start at 5 plus both advances gives
    // 195, not 5.
    QCOMPARE(second.x, 5 + 100 + 90);
    QCOMPARE(second.y, 300);
    QCOMPARE(second.glyphs, (QList<SwfGlyphEntry>{SwfGlyphEntry{3, -7}}));
}

void TestSwfDecoder::displayOps()
{
    SwfMovie movie = TestMovies::blank(100, 100, 3);
    movie.shapes.insert(1, TestMovies::solidShape({QPolygon(QRect(0, 0, 10, 10))}, Qt::red));
    // These factors are exact in binary fixed point, so the matrices can be compared without a
    // tolerance after the round trip.
    SwfDisplayOp full = TestMovies::place(3, 1, QTransform(1.5, 0.25, -0.5, 2, -40, 70));
    full.colorTransform = SwfColorTransform{128, 256, 300, 200, -20, 0, 255, 10};
    full.ratio = 77;
    full.name = QStringLiteral("脉冲");
    full.clipDepth = 9;
    SwfDisplayOp old = TestMovies::place(4, 1, QTransform::fromTranslate(20, 20));
    old.tagCode = SwfTag::PlaceObject;
    old.colorTransform = SwfColorTransform{256, 128, 256, 256, 0, 0, -255, 0};
    // A move that carries a matrix and nothing else; the object at depth 3 has to keep its
    // character and colour transform.
    SwfDisplayOp moved;
    moved.depth = 3;
    moved.move = true;
    moved.matrix = QTransform::fromScale(3, 3);
    SwfDisplayOp removeOld;
    removeOld.kind = SwfDisplayOp::Kind::Remove;
    removeOld.tagCode = SwfTag::RemoveObject;
    // RemoveObject names both character and depth, while RemoveObject2 below gives the depth
    // alone.
    removeOld.characterId = 1;
    removeOld.depth = 4;
    SwfDisplayOp remove;
    remove.kind = SwfDisplayOp::Kind::Remove;
    remove.tagCode = SwfTag::RemoveObject2;
    remove.depth = 3;
    movie.frames[0].ops = {full, old};
    movie.frames[1].ops = {moved, removeOld};
    movie.frames[2].ops = {remove};

    bool ok = false;
    const SwfMovie decoded = decodeOrFail(SwfWriter::encode(movie), &ok);
    QVERIFY(ok);
    QCOMPARE(decoded.frameCount(), 3);
    for (int f = 0; f < 3; ++f) {
        QCOMPARE(decoded.frames[f].ops.size(), movie.frames[f].ops.size());
        for (int i = 0; i < movie.frames[f].ops.size(); ++i) {
            const SwfDisplayOp &a = decoded.frames[f].ops[i];
            const SwfDisplayOp &b = movie.frames[f].ops[i];
            QCOMPARE(a.kind, b.kind);
            QCOMPARE(a.tagCode, b.tagCode);
            QCOMPARE(a.depth, b.depth);
            QCOMPARE(a.move, b.move);
            QCOMPARE(a.characterId, b.characterId);
            QCOMPARE(a.matrix, b.matrix);
            QCOMPARE(a.ratio, b.ratio);
            QCOMPARE(a.name, b.name);
            QCOMPARE(a.clipDepth, b.clipDepth);
            // Presence is compared here for each operation; the values are checked below for the
            // two that have one.
            QCOMPARE(a.colorTransform.has_value(), b.colorTransform.has_value());
        }
    }
    QCOMPARE(decoded.frames[0].ops[0].colorTransform, full.colorTransform);
    // PlaceObject's colour transform has no alpha terms.
    QCOMPARE(decoded.frames[0].ops[1].colorTransform, old.colorTransform);

    const SwfDisplayList second = SwfDisplayList::atFrame(decoded, 2);
    QCOMPARE(second.objects().keys(), QList<int>{3});
    QCOMPARE(second.objects().value(3).matrix, QTransform::fromScale(3, 3));
    // Set in frame 1 and still there after the frame 2 move, which shows that a move changes only
    // the fields it gives.
    QCOMPARE(second.objects().value(3).colorTransform, *full.colorTransform);
    QVERIFY(SwfDisplayList::atFrame(decoded, 3).objects().isEmpty());
}

void TestSwfDecoder::unknownTagsAreSkipped()
{
    const QByteArray swf = TestMovies::embedded();
    // 1023 is the largest code that fits a tag header's 10 bits.
    const QList<int> codes{77, 39, 12, 1023};
    QByteArray extra;
    for (int code : codes)
        extra += SwfWriter::tag(code, QByteArray(code % 70, char(0xA5)));
    SwfDecoder decoder;
    QVERIFY2(decoder.decode(TestMovies::insertBeforeEnd(swf, extra)),
             qPrintable(decoder.errorString()));
    QCOMPARE(decoder.skippedTags(), codes);
    QCOMPARE(decoder.movie().frameCount(), 40);
    // Skipped tags leave no trace in the movie, so encoding it gives the file as it was before
    // they were added.
    QCOMPARE(SwfWriter::encode(decoder.movie()), swf);
}

void TestSwfDecoder::brokenInput_data()
{
    QTest::addColumn<QByteArray>("swf");
    QTest::addColumn<QString>("error");

    const QByteArray swf = TestMovies::embedded();
    // Overwrites bytes in place and keeps the size, so the positions worked out from the intact
    // file stay right and the length field still agrees.
    const auto patched = [](QByteArray bytes, qsizetype at, const QByteArray &with) {
        bytes.replace(at, with.size(), with);
        return bytes;
    };

    QTest::newRow("empty") << QByteArray() << "too short";
    QTest::newRow("another format") << QByteArray("GIF89a, not a movie") << "\"FWS\"";
    QTest::newRow("compressed") << patched(swf, 0, "CWS") << "compressed";
    QTest::newRow("cut short") << swf.left(swf.size() / 2) << "truncated";
    // Bytes 4 to 7 hold the file length, low byte first, so this claims 0x7fffffff bytes.
    QTest::newRow("absurd length") << patched(swf, 4, QByteArray::fromHex("ffffff7f")) << "at most";
    // withLength makes the length field agree with the shortened data; otherwise the truncation
    // check would refuse the file first and the header check would go untested.
    QTest::newRow("header only") << TestMovies::withLength(swf.left(12)) << "header";
    // After the eight fixed bytes, one zero byte is a whole rectangle with fields of no bits; two
    // bytes each for rate and frame count make 13. The size is passed explicitly because the
    // literal contains null bytes.
    QTest::newRow("empty stage") << TestMovies::withLength(
                                        QByteArray("FWS\x06\0\0\0\0\0\0\0\0\0", 13))
                                 << "stage is empty";

    const TestMovies::TagSpan end = TestMovies::firstTag(swf, SwfTag::End);
    QTest::newRow("no End tag") << TestMovies::withLength(swf.left(end.offset)) << "End tag";
    QTest::newRow("no frames") << SwfWriter::encode(TestMovies::blank(100, 100, 0)) << "no frames";

    // The header ff 0f reads as 0x0fff: code 63 and length 0x3f, which announces a 32-bit length.
    // That length is 0x10000000, with three bytes behind it.
    QTest::newRow("tag longer than the file")
        << TestMovies::insertBeforeEnd(swf, QByteArray::fromHex("ff0f00000010") + "abc")
        << "claims";

    const TestMovies::TagSpan font = TestMovies::firstTag(swf, SwfTag::DefineFont2);
    // The font's body starts with a two-byte id, a flag byte and a language byte, then the name's
    // length at offset 4. The glyph count follows the name, and the offset table follows the
    // count.
    const qsizetype nameLength = quint8(swf[font.bodyOffset + 4]);
    const qsizetype glyphCount = font.bodyOffset + 5 + nameLength;
    QTest::newRow("glyph count beyond the tag")
        << patched(swf, glyphCount, QByteArray::fromHex("ffff")) << "do not fit";
    // The first entry of the offset table becomes 0xf0ff, or 61695, far beyond a movie of at most
    // 6000 bytes.
    QTest::newRow("glyph offset beyond the tag")
        << patched(swf, glyphCount + 2, QByteArray::fromHex("fff0")) << "outside";
    // The second entry becomes 2, which lies before the first glyph.
    QTest::newRow("glyph offsets backwards")
        << patched(swf, glyphCount + 4, QByteArray::fromHex("0200")) << "outside";

    const TestMovies::TagSpan shape = TestMovies::firstTag(swf, SwfTag::DefineShape);
    // The rectangle's first five bits give the width of its four fields, and adding 7 rounds up to
    // whole bytes: 15 bits give (5 + 60 + 7) / 8 = 9. The fill count comes next and then the type
    // byte patched below.
    const qsizetype rectBytes = (5 + 4 * (quint8(swf[shape.bodyOffset + 2]) >> 3) + 7) / 8;
    QTest::newRow("unknown fill style")
        << patched(swf, shape.bodyOffset + 2 + rectBytes + 1, "\x77") << "fill style type 0x77";

    QTest::newRow("fill style out of range") << withShapeBody(shapeBody([](SwfBitWriter &w) {
        // Two index bits can express 3, although the shape has a single fill.
        w.ub(2, 4);
        w.ub(0, 4);
        w.ub(0, 1);
        w.ub(0b00100, 5);
        w.ub(3, 2);
        w.ub(0, 6);
    })) << "fill style 3 of 1";
    QTest::newRow("edge out of range") << withShapeBody(shapeBody([](SwfBitWriter &w) {
        w.ub(1, 4);
        w.ub(0, 4);
        w.ub(0, 1);
        w.ub(0b00101, 5);
        w.ub(31, 5);
        // The move goes to x = 2^30 - 1, and the edge then adds 65535, so its end would be at
        // 1073807358.
        w.sb((1 << 30) - 1, 31);
        w.sb(0, 31);
        w.ub(1, 1);
        w.ub(1, 1);
        w.ub(1, 1);
        w.ub(15, 4);
        w.ub(0, 1);
        w.ub(0, 1);
        w.sb(65535, 17);
        w.ub(0, 6);
    })) << "out of range";

    // 255 entries of no bits each in every record: far more glyphs than bytes.
    SwfBitWriter flood;
    flood.ui16(9);
    SwfWriter::writeRect(flood, SwfRect{0, 100, 0, 100});
    SwfWriter::writeMatrix(flood, QTransform());
    flood.ui8(0);
    flood.ui8(0);
    for (int i = 0; i < 100; ++i) {
        flood.ui8(0x80);
        flood.ui8(255);
    }
    flood.ui8(0);
    SwfMovie v8 = TestMovies::blank(100, 100, 1, 8);
    QTest::newRow("glyph flood") << TestMovies::insertBeforeEnd(
                                        SwfWriter::encode(v8),
                                        SwfWriter::tag(SwfTag::DefineText, flood.data()))
                                 << "more glyphs than";
    SwfBitWriter far;
    far.ui16(9);
    SwfWriter::writeRect(far, SwfRect{0, 100, 0, 100});
    SwfWriter::writeMatrix(far, QTransform());
    far.ui8(1);
    far.ui8(32);
    far.ui8(0x80);
    far.ui8(3);
    for (int i = 0; i < 3; ++i) {
        far.ub(0, 1);
        // Three advances of 0x7fffffff add up to 6442450941, which overflows a 32-bit position.
        far.sb(0x7fffffff, 32);
    }
    far.ui8(0);
    QTest::newRow("glyphs placed out of range")
        << TestMovies::insertBeforeEnd(SwfWriter::encode(v8),
                                       SwfWriter::tag(SwfTag::DefineText, far.data()))
        << "out of range";
    // After the id come one byte each for an empty rectangle and an identity matrix, then 0x28 and
    // 0xff: 40 bits for an index and 255 for an advance.
    QTest::newRow("text bits too wide")
        << TestMovies::insertBeforeEnd(
               SwfWriter::encode(v8),
               SwfWriter::tag(SwfTag::DefineText, QByteArray::fromHex("0100000028ff00")))
        << "bits";
}

void TestSwfDecoder::brokenInput()
{
    QFETCH(QByteArray, swf);
    QFETCH(QString, error);
    SwfDecoder decoder;
    QVERIFY(!decoder.decode(swf));
    QVERIFY2(decoder.errorString().contains(error), qPrintable(decoder.errorString()));
    // A refused file must leave no partly decoded frames for the caller to use.
    QCOMPARE(decoder.movie().frameCount(), 0);
}

void TestSwfDecoder::truncatedInsideEachTag_data()
{
    QTest::addColumn<QByteArray>("swf");
    QTest::addColumn<QString>("tag");
    const QByteArray swf = TestMovies::embedded();
    for (const TestMovies::TagSpan &span : TestMovies::tags(swf)) {
        // ShowFrame has no body to cut, and bodies under two bytes are passed over.
        if (span.length < 2 || span.code == SwfTag::ShowFrame)
            continue;
        // The tag's header and half its body; the file's length agrees, so the cut is found
        // by the tag.
        const QByteArray cut = TestMovies::withLength(swf.left(span.bodyOffset + span.length / 2));
        // Tag names repeat across the frames, so the offset keeps the row names apart.
        QTest::addRow("%s at %lld", qPrintable(SwfDecoder::tagName(span.code)),
                      qlonglong(span.offset))
            << cut << SwfDecoder::tagName(span.code);
    }
}

void TestSwfDecoder::truncatedInsideEachTag()
{
    QFETCH(QByteArray, swf);
    QFETCH(QString, tag);
    SwfDecoder decoder;
    QVERIFY(!decoder.decode(swf));
    // The message must begin with the name of the cut tag, which ties the failure to the place of
    // the damage.
    QVERIFY2(decoder.errorString().startsWith(tag), qPrintable(decoder.errorString()));
}

void TestSwfDecoder::corpus_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(MOVIE_CORPUS_DIR));
    // Each file in the folder becomes a row named after it, so a new case needs only a new file
    // there.
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
}

void TestSwfDecoder::corpus()
{
    // Broken files kept as regression cases: each is refused with a reason.
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    SwfDecoder decoder;
    QVERIFY(!decoder.decode(file.readAll()));
    QVERIFY(!decoder.errorString().isEmpty());
}

// Runs without a GUI application, which the decoder does not need: QColor and QTransform are plain
// values.
QTEST_GUILESS_MAIN(TestSwfDecoder)
#include "tst_swfdecoder.moc"
