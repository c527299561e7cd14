/*
 * Checks the bitmap and icon resources at two levels: raw little-endian header fields read at
 * fixed offsets, and pixels after Qt has decoded the picture. Two further tests run external
 * generator programs into a temporary folder and demand output that equals the resources byte for
 * byte. The helpers at the top feed all of this; readAll turns a failure into an empty array, so a
 * test checks the size or emptiness of a resource before relying on its bytes. A failed QCOMPARE
 * or QVERIFY leaves the test function at once, which is why the checks that guard later reads come
 * first.
 */
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

// 14 bytes of file header plus 40 of info header. The 24-bit faces carry no palette, so the sum is
// also the offset where their pixel data begins.
constexpr int bmpHeaderSize = 14 + 40;
// Both bounds are inclusive: rows 6 to 16 make 11 rows with pointRow 11 in the middle. The
// triangle check in faceGlyph relies on this, since a reach of 5 from row 11 must land exactly on
// both bounds.
constexpr int glyphTop = 6;
constexpr int glyphBottom = 16;
constexpr int pointRow = 11;
const QColor background(214, 211, 206);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);

// A path that can't be opened and an empty file look the same to the caller.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Does no bounds check, so the caller must know that two bytes exist at the offset. The four-byte
// readers below ask the same of their callers.
quint16 le16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 le32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

qint32 les32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Rounds a row up to whole 32-bit words, as BMP rows are stored. A 13 pixel row of 24 bits has 312
// bits: (312 + 31) / 32 is 10 words, so 40 bytes for 39 bytes of colour.
int rowBytes(int bits)
{
    return (bits + 31) / 32 * 4;
}

// Rows come out in ascending order, which lets faceGlyph take first() and last() as the top and
// bottom of the column.
QList<int> blackRows(const QImage &image, int column)
{
    QList<int> rows;
    for (int row = 0; row < image.height(); ++row) {
        if (image.pixelColor(column, row) == black)
            rows.append(row);
    }
    return rows;
}

// Includes both ends, so span(11, 11) is the single row 11.
QList<int> span(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

bool runGenerator(const QString &program, const QString &folder)
{
    QProcess process;
    process.start(program, {folder});
    // waitForFinished gives false when the program never started as well as after 30 seconds, so
    // the exit status and code are read only for a process that has ended.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void faceFile_data();
    void faceFile();
    void faceGlyph_data();
    void faceGlyph();
    void facesMatchGenerator();
    void iconPictures();
    void iconDirectory();
    void iconMatchesGenerator();
};

void TestResources::faceFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fileSize");

    // The size follows from the width: 14 pixels need 44 bytes a row, and 54 + 44 * 23 = 1066. At
    // 13 pixels it is 54 + 40 * 23 = 974.
    QTest::newRow("first") << "first" << 14 << 1066;
    QTest::newRow("previous") << "previous" << 13 << 974;
    QTest::newRow("next") << "next" << 13 << 974;
    QTest::newRow("last") << "last" << 14 << 1066;
}

void TestResources::faceFile()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, fileSize);

    const QByteArray bytes = readAll(":/faces/" + name + ".bmp");
    // Must stay ahead of the header reads: it fails for a missing resource, whose array is empty,
    // and so keeps the fixed offsets within the data.
    QCOMPARE(bytes.size(), fileSize);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le32(bytes, 2), quint32(fileSize));
    QCOMPARE(le32(bytes, 10), quint32(bmpHeaderSize));
    QCOMPARE(le32(bytes, 14), 40u);
    QCOMPARE(les32(bytes, 18), width);
    QCOMPARE(les32(bytes, 22), 23); // positive: rows stored bottom-up
    QCOMPARE(le16(bytes, 26), 1);
    QCOMPARE(le16(bytes, 28), 24);
    QCOMPARE(le32(bytes, 30), 0u);
    QCOMPARE(bmpHeaderSize + rowBytes(width * 24) * 23, fileSize);

    const QImage image = QImage::fromData(bytes, "BMP");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(width, 23));
}

void TestResources::faceGlyph_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("barColumns");
    QTest::addColumn<int>("pointColumn");
    QTest::addColumn<int>("baseColumn");
    QTest::addColumn<bool>("whiteRightColumn");

    // A triangle runs from its point column to its base column, and the order of the two gives the
    // direction: 5 to 10 widens to the right, 8 to 3 to the left. The bar columns, where there are
    // any, lie beyond the point.
    QTest::newRow("first") << "first" << QList<int>{2, 3} << 5 << 10 << false;
    QTest::newRow("previous") << "previous" << QList<int>{} << 2 << 7 << true;
    QTest::newRow("next") << "next" << QList<int>{} << 8 << 3 << false;
    QTest::newRow("last") << "last" << QList<int>{9, 10} << 7 << 2 << false;
}

void TestResources::faceGlyph()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, barColumns);
    QFETCH(int, pointColumn);
    QFETCH(int, baseColumn);
    QFETCH(bool, whiteRightColumn);

    const QImage image(":/faces/" + name + ".bmp");
    QVERIFY(!image.isNull());
    const int lastRow = image.height() - 1;
    const int lastColumn = image.width() - 1;

    // std::minmax returns references here; they stay valid because they refer to the two fetched
    // locals.
    const auto [nearSide, farSide] = std::minmax(pointColumn, baseColumn);
    // Both start outside the image, so the first column with black in it replaces them.
    int glyphTopSeen = image.height();
    int glyphBottomSeen = -1;
    QList<int> singlePixelColumns;
    for (int column = 0; column <= lastColumn; ++column) {
        const QList<int> rows = blackRows(image, column);
        if (barColumns.contains(column)) {
            QCOMPARE(rows, span(glyphTop, glyphBottom));
        } else if (column >= nearSide && column <= farSide) {
            // The triangle grows by one row up and down for each column away from its point. With
            // the point in column 5, column 7 has reach 2 and must be black in rows 9 to 13, no
            // more and no less.
            const int reach = std::abs(column - pointColumn);
            QCOMPARE(rows, span(pointRow - reach, pointRow + reach));
        } else {
            QVERIFY2(rows.isEmpty(), qPrintable(QString("black in column %1").arg(column)));
        }
        if (!rows.isEmpty()) {
            glyphTopSeen = std::min(glyphTopSeen, int(rows.first()));
            glyphBottomSeen = std::max(glyphBottomSeen, int(rows.last()));
        }
        if (rows.size() == 1)
            singlePixelColumns.append(column);
    }
    QCOMPARE(glyphTopSeen, glyphTop);
    QCOMPARE(glyphBottomSeen, glyphBottom);
    // Ties the point to one column: a second column with a lone black pixel would make the list
    // longer.
    QCOMPARE(singlePixelColumns, QList<int>{pointColumn});
    QCOMPARE(blackRows(image, pointColumn), QList<int>{pointRow});
    QCOMPARE(blackRows(image, baseColumn).size(), 11);
    QCOMPARE(farSide - nearSide + 1, 6);

    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column <= lastColumn; ++column) {
            const QColor colour = image.pixelColor(column, row);
            if (colour == black)
                continue;
            // Whatever isn't black must be background, except the bottom row and, for the one face
            // that asks for it, the right column, which must be white.
            const bool edge = row == lastRow || (whiteRightColumn && column == lastColumn);
            QVERIFY2(
                colour == (edge ? white : background),
                qPrintable(QString("pixel %1,%2 is %3").arg(column).arg(row).arg(colour.name())));
        }
    }
}

void TestResources::facesMatchGenerator()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(runGenerator(MAKE_BUTTON_FACES, folder.path()));
    for (const QString name : {"first", "previous", "next", "last"}) {
        const QByteArray committed = readAll(":/faces/" + name + ".bmp");
        // Without this, a missing resource and a missing generated file would both read as empty
        // and compare equal.
        QVERIFY(!committed.isEmpty());
        QCOMPARE(readAll(folder.filePath("faces/" + name + ".bmp")), committed);
    }
}

void TestResources::iconPictures()
{
    QImageReader reader(":/drelvo.ico");
    QCOMPARE(reader.imageCount(), 2);

    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.hasAlphaChannel());
        sizes.append(image.width());

        int transparent = 0;
        int opaque = 0;
        int blue = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const int alpha = qAlpha(pixel);
                // Rules out half-transparent pixels, so the two counts below cover the whole
                // picture.
                QVERIFY(alpha == 0 || alpha == 255);
                if (alpha == 0) {
                    ++transparent;
                    continue;
                }
                ++opaque;
                if (qBlue(pixel) > qRed(pixel) && qBlue(pixel) > qGreen(pixel))
                    ++blue;
            }
        }
        QVERIFY(transparent > 0);
        QVERIFY(opaque > 0);
        // More than three quarters of the opaque pixels must be mainly blue, in whole numbers: of
        // 200 opaque pixels 150 fail (600 > 600) and 151 pass.
        QVERIFY2(blue * 4 > opaque * 3, qPrintable(QString("%1 of %2 blue").arg(blue).arg(opaque)));
    }
    // Sorted first, so the order of the pictures within the icon doesn't matter.
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 32}));
}

void TestResources::iconDirectory()
{
    const QByteArray bytes = readAll(":/drelvo.ico");
    QVERIFY(bytes.size() > 6);
    QCOMPARE(le16(bytes, 0), 0);
    QCOMPARE(le16(bytes, 2), 1); // an icon, not a cursor
    const int count = le16(bytes, 4);
    QCOMPARE(count, 2);
    // A 6 byte header is followed by 16 bytes for each picture; the loop below may read the
    // entries only once they are known to be there.
    QVERIFY(bytes.size() >= 6 + 16 * count);

    for (int i = 0; i < count; ++i) {
        const int entry = 6 + 16 * i;
        // Read as unsigned, since a plain char may be negative.
        const int size = quint8(bytes[entry]);
        QCOMPARE(quint8(bytes[entry + 1]), size);
        QCOMPARE(quint8(bytes[entry + 2]), 0); // colour count 0 with 8 bits: 256 colours
        QCOMPARE(le16(bytes, entry + 4), 1);
        QCOMPARE(le16(bytes, entry + 6), 8);

        const int paletteBytes = 256 * 4;
        // Each picture row has 8-bit colour indices and a one-bit mask, padded separately. Size 16
        // gives (16 + 4) * 16 = 320 bytes, and 40 + 1024 + 320 = 1384 in total; size 32 gives 40 +
        // 1024 + 1152 = 2216.
        const int imageBytes = (rowBytes(size * 8) + rowBytes(size)) * size;
        const quint32 length = le32(bytes, entry + 8);
        const quint32 offset = le32(bytes, entry + 12);
        QCOMPARE(length, quint32(40 + paletteBytes + imageBytes));
        QVERIFY(offset + length <= quint32(bytes.size()));

        QCOMPARE(le32(bytes, offset), 40u);
        QCOMPARE(les32(bytes, offset + 4), size);
        QCOMPARE(les32(bytes, offset + 8), 2 * size); // colour image and mask
        QCOMPARE(le16(bytes, offset + 12), 1);
        QCOMPARE(le16(bytes, offset + 14), 8);
        QCOMPARE(le32(bytes, offset + 16), 0u);
        // Zero in this field stands for the full palette of the bit depth, so 0 and 256 are
        // equally right.
        const quint32 coloursUsed = le32(bytes, offset + 32);
        QCOMPARE(coloursUsed == 0 ? 256u : coloursUsed, 256u);
    }
}

void TestResources::iconMatchesGenerator()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(runGenerator(MAKE_ICON, folder.path()));
    const QByteArray committed = readAll(":/drelvo.ico");
    QVERIFY(!committed.isEmpty());
    QCOMPARE(readAll(folder.filePath("drelvo.ico")), committed);
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
