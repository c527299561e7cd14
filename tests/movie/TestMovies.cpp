/*
 * Builds small movies in memory and cuts and patches encoded SWF files for the tests. Pixels are
 * turned into twips by a factor of 20. The tag walk expects an uncompressed file; the editing
 * functions cut at the offsets it finds, and withLength then puts the new size into the header.
 */
#include "TestMovies.h"

#include "common/movie/SwfWriter.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

QByteArray TestMovies::embedded()
{
    QFile file(QStringLiteral(":/tit.swf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

SwfMovie TestMovies::blank(int width, int height, int frames, int version)
{
    SwfMovie movie;
    movie.header.version = version;
    movie.header.frameSize = SwfRect{0, width * 20, 0, height * 20};
    // The rate is 8.8 fixed point: 12 << 8 is 3072, 12 frames a second.
    movie.header.frameRate = 12 << 8;
    for (int i = 0; i < frames; ++i)
        movie.frames.append(SwfFrame{});
    movie.header.frameCount = frames;
    return movie;
}

SwfShape TestMovies::solidShape(const QList<QPolygon> &polygons, const QColor &color, bool reversed)
{
    SwfShape shape;
    SwfFillStyle fill;
    fill.color = color;
    shape.fillStyles.append(fill);
    for (QPolygon polygon : polygons) {
        if (reversed)
            std::reverse(polygon.begin(), polygon.end());
        // Fill numbers count from 1 and 0 means no fill. Reversing the points swaps left and
        // right, so the fill moves to the other side and the same area is covered.
        shape.edges += edges(polygon, reversed ? 1 : 0, reversed ? 0 : 1);
    }
    shape.bounds = SwfRect{0, 2000, 0, 2000};
    return shape;
}

QList<SwfEdge> TestMovies::edges(const QPolygon &polygon, quint16 fill0, quint16 fill1)
{
    QList<SwfEdge> result;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        SwfEdge edge;
        edge.from = polygon[i] * 20;
        edge.to = polygon[(i + 1) % polygon.size()] * 20;
        edge.fill0 = fill0;
        edge.fill1 = fill1;
        result.append(edge);
    }
    return result;
}

SwfDisplayOp TestMovies::place(int depth, int id, const QTransform &matrix)
{
    SwfDisplayOp op;
    op.depth = depth;
    op.characterId = id;
    op.matrix = matrix;
    return op;
}

QList<TestMovies::TagSpan> TestMovies::tags(const QByteArray &swf)
{
    QList<TagSpan> result;
    if (swf.size() < 9)
        return result;
    const int rectBits = quint8(swf[8]) >> 3;
    // Eight header bytes, the frame rectangle rounded up to whole bytes, then four bytes of rate
    // and count. With 12-bit fields the rectangle takes 7 bytes, so the first tag is at 19.
    qsizetype pos = 8 + (5 + 4 * rectBits + 7) / 8 + 4;
    while (pos + 2 <= swf.size()) {
        const quint16 head = qFromLittleEndian<quint16>(swf.constData() + pos);
        // Code in the upper ten bits, length in the lower six: 0x0243 is code 9 with 3 bytes. A
        // length of 0x3f means that a 32-bit length follows.
        TagSpan span{head >> 6, pos, pos + 2, head & 0x3f};
        if (span.length == 0x3f) {
            if (pos + 6 > swf.size())
                break;
            span.length = qFromLittleEndian<quint32>(swf.constData() + pos + 2);
            span.bodyOffset = pos + 6;
        }
        result.append(span);
        if (span.code == SwfTag::End)
            break;
        pos = span.bodyOffset + span.length;
    }
    return result;
}

TestMovies::TagSpan TestMovies::firstTag(const QByteArray &swf, int code)
{
    for (const TagSpan &span : tags(swf)) {
        if (span.code == code)
            return span;
    }
    return TagSpan{-1, -1, -1, 0};
}

QByteArray TestMovies::withLength(QByteArray swf)
{
    if (swf.size() >= 8)
        qToLittleEndian<quint32>(quint32(swf.size()), swf.data() + 4);
    return swf;
}

QByteArray TestMovies::insertBeforeEnd(const QByteArray &swf, const QByteArray &rawTags)
{
    const TagSpan end = firstTag(swf, SwfTag::End);
    QByteArray result = swf;
    result.insert(end.offset, rawTags);
    return withLength(result);
}

// The span must come from this very swf, since an edit that changes the size shifts the later
// offsets.
QByteArray TestMovies::replaceBody(const QByteArray &swf, const TagSpan &span,
                                   const QByteArray &body)
{
    QByteArray result = swf.left(span.offset);
    result += SwfWriter::tag(span.code, body);
    result += swf.mid(span.bodyOffset + span.length);
    return withLength(result);
}
