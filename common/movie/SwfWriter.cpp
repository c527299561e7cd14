/*
 * Turns a movie held in memory into an uncompressed SWF byte stream, building it from the inside
 * out: bit-level records go into a SwfBitWriter, whose bytes become a tag body, and tag() puts the
 * header on it. encode() drives the whole: background, definitions by ascending id, the operations
 * of each frame, then the file header, whose length can be known only once the tags exist. The
 * field order in each function is the file format itself, so swapping two writes changes what a
 * reader sees. Records packed in bits end with align(), because the next structure starts on a
 * byte boundary. Nothing is kept between calls; the version or tag code passed down decides which
 * variant of a record is written.
 */
#include "common/movie/SwfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// An edge field holds at most 17 bits (a 4-bit width plus 2).
constexpr int MaxEdgeBits = 17;

// Width that holds each delta of the edge. For a curve the second delta is measured from the
// control point, not from the start, just as writeEdge() stores it.
int edgeBits(const SwfEdge &edge)
{
    const auto bits = [](QPoint d) {
        return std::max(SwfBitWriter::signedBits(d.x()), SwfBitWriter::signedBits(d.y()));
    };
    if (edge.curved)
        return std::max(bits(edge.control - edge.from), bits(edge.to - edge.control));
    return bits(edge.to - edge.from);
}

// Cuts an edge whose deltas do not fit in one record into halves until they do.
void splitEdge(const SwfEdge &edge, QList<SwfEdge> &out)
{
    // 17 signed bits reach from -65536 to 65535. A straight edge of 100000 units needs 18, so it
    // becomes two of 50000, and the recursion stops there.
    if (edgeBits(edge) <= MaxEdgeBits) {
        out.append(edge);
        return;
    }
    // Both halves start as copies, so they keep the fill and line styles of the whole edge.
    SwfEdge first = edge;
    SwfEdge second = edge;
    if (edge.curved) {
        // Halving the control polygon gives two quadratic curves that together follow the original
        // one, up to the rounding of QPoint division to whole units.
        const QPoint c0 = (edge.from + edge.control) / 2;
        const QPoint c1 = (edge.control + edge.to) / 2;
        const QPoint mid = (c0 + c1) / 2;
        first.control = c0;
        first.to = mid;
        second.from = mid;
        second.control = c1;
    } else {
        const QPoint mid = (edge.from + edge.to) / 2;
        first.to = mid;
        second.from = mid;
    }
    // The first half must go out first: the second starts where it ends, so writeShapeRecords()
    // finds the pen already in place and needs no move between them.
    splitEdge(first, out);
    splitEdge(second, out);
}

// Box around the end points and control points of a glyph. A curve need not reach its control
// point, so the box can be larger than the drawn outline.
QRect glyphBounds(const SwfShape &glyph)
{
    QRect bounds;
    for (const SwfEdge &edge : glyph.edges) {
        bounds |= QRect(edge.from, edge.to).normalized();
        if (edge.curved)
            bounds |= QRect(edge.from, edge.control).normalized();
    }
    return bounds;
}

// A matrix's optional pair of 16.16 factors: a flag, then, unless both have their usual value,
// the field width and the two values.
void writeFactorPair(SwfBitWriter &w, qint32 a, qint32 b, qint32 usual)
{
    // The pair is left out only if both values are usual. For scales 1 and 1.5 (65536 and 98304)
    // both are written, in the width the larger one needs.
    if (a == usual && b == usual) {
        w.ub(0, 1);
        return;
    }
    const int bits = std::max(SwfBitWriter::signedBits(a), SwfBitWriter::signedBits(b));
    w.ub(1, 1);
    w.ub(quint32(bits), 5);
    w.sb(a, bits);
    w.sb(b, bits);
}

} // namespace

// Puts the record header before a finished body. Code and length share 16 bits, the length in the
// low six: code 9 with a 3-byte body gives 9 * 64 + 3 = 0x0243.
QByteArray SwfWriter::tag(int code, const QByteArray &body)
{
    SwfBitWriter w;
    // The length 63 is the escape for a 32-bit length that follows, so a body of exactly 63 bytes
    // already takes the long form; 62 is the longest short one.
    if (body.size() < 0x3f) {
        w.ui16(quint16((code << 6) | int(body.size())));
    } else {
        w.ui16(quint16((code << 6) | 0x3f));
        w.ui32(quint32(body.size()));
    }
    w.bytes(body);
    return w.data();
}

// The four values share one width and go out as both x values, then both y values. With 15-bit
// fields that is 5 + 4 * 15 = 65 bits, padded to 9 bytes.
void SwfWriter::writeRect(SwfBitWriter &w, const SwfRect &rect)
{
    w.align();
    const int bits =
        std::max({SwfBitWriter::signedBits(rect.xMin), SwfBitWriter::signedBits(rect.xMax),
                  SwfBitWriter::signedBits(rect.yMin), SwfBitWriter::signedBits(rect.yMax)});
    w.ub(quint32(bits), 5);
    w.sb(rect.xMin, bits);
    w.sb(rect.xMax, bits);
    w.sb(rect.yMin, bits);
    w.sb(rect.yMax, bits);
    w.align();
}

// Scale and skew pairs may be absent, but the translation is written even when zero. It is rounded
// to whole units, while the factors keep 16 fractional bits.
void SwfWriter::writeMatrix(SwfBitWriter &w, const QTransform &m)
{
    w.align();
    writeFactorPair(w, SwfBitWriter::fixed(m.m11()), SwfBitWriter::fixed(m.m22()), 65536);
    // The order m12, then m21 matters: exchanged, a rotation would turn the other way.
    writeFactorPair(w, SwfBitWriter::fixed(m.m12()), SwfBitWriter::fixed(m.m21()), 0);
    const qint32 dx = qint32(std::lround(m.dx()));
    const qint32 dy = qint32(std::lround(m.dy()));
    const int bits = std::max(SwfBitWriter::signedBits(dx), SwfBitWriter::signedBits(dy));
    w.ub(quint32(bits), 5);
    w.sb(dx, bits);
    w.sb(dy, bits);
    w.align();
}

// Multipliers are in 1/256, so 256 leaves a channel unchanged. Without alpha, its two terms are
// neither tested nor written: a transform that changes nothing but alpha then comes out with both
// flags clear.
void SwfWriter::writeColorTransform(SwfBitWriter &w, const SwfColorTransform &cx, bool withAlpha)
{
    w.align();
    const bool hasMult = cx.redMult != 256 || cx.greenMult != 256 || cx.blueMult != 256 ||
                         (withAlpha && cx.alphaMult != 256);
    const bool hasAdd = cx.redAdd || cx.greenAdd || cx.blueAdd || (withAlpha && cx.alphaAdd);
    QList<int> mult{cx.redMult, cx.greenMult, cx.blueMult};
    QList<int> add{cx.redAdd, cx.greenAdd, cx.blueAdd};
    if (withAlpha) {
        mult.append(cx.alphaMult);
        add.append(cx.alphaAdd);
    }
    // One width serves multipliers and addends. A group that is not written adds nothing to it, so
    // the usual 256s do not widen a record that has addends only.
    int bits = 0;
    for (int v : mult)
        bits = std::max(bits, hasMult ? SwfBitWriter::signedBits(v) : 0);
    for (int v : add)
        bits = std::max(bits, hasAdd ? SwfBitWriter::signedBits(v) : 0);
    // The flag for addends comes first, although the multipliers come first among the values.
    w.ub(hasAdd, 1);
    w.ub(hasMult, 1);
    w.ub(quint32(bits), 4);
    if (hasMult) {
        for (int v : mult)
            w.sb(v, bits);
    }
    if (hasAdd) {
        for (int v : add)
            w.sb(v, bits);
    }
    w.align();
}

void SwfWriter::writeColor(SwfBitWriter &w, const QColor &color, bool withAlpha)
{
    w.ui8(quint8(color.red()));
    w.ui8(quint8(color.green()));
    w.ui8(quint8(color.blue()));
    if (withAlpha)
        w.ui8(quint8(color.alpha()));
}

// Here `version` is that of the shape tag, not of the file. Colours carry alpha from version 3 on.
void SwfWriter::writeFillStyles(SwfBitWriter &w, const QList<SwfFillStyle> &styles, int version)
{
    // A count byte of 0xff announces a 16-bit count, so a list of exactly 255 styles needs the
    // long form too. Version 1 has no such escape.
    if (styles.size() >= 0xff && version >= 2) {
        w.ui8(0xff);
        w.ui16(quint16(styles.size()));
    } else {
        w.ui8(quint8(styles.size()));
    }
    for (const SwfFillStyle &style : styles) {
        switch (style.kind) {
        case SwfFillStyle::Kind::Solid:
            w.ui8(0x00);
            writeColor(w, style.color, version >= 3);
            break;
        case SwfFillStyle::Kind::LinearGradient:
        case SwfFillStyle::Kind::RadialGradient:
            w.ui8(style.kind == SwfFillStyle::Kind::LinearGradient ? 0x10 : 0x12);
            writeMatrix(w, style.matrix);
            // writeMatrix() ended on a byte boundary, so these fields of 2, 2 and 4 bits fill one
            // byte.
            w.ub(quint32(style.spreadMode), 2);
            w.ub(0, 2);
            // The count has four bits, so stops after the fifteenth are dropped; the loop below
            // must use the same limit or the reader would lose its place.
            w.ub(quint32(std::min<qsizetype>(style.stops.size(), 15)), 4);
            for (qsizetype i = 0; i < std::min<qsizetype>(style.stops.size(), 15); ++i) {
                w.ui8(quint8(style.stops[i].ratio));
                writeColor(w, style.stops[i].color, version >= 3);
            }
            break;
        case SwfFillStyle::Kind::Bitmap:
            // The type code is written as stored, since several codes stand for bitmap fills and
            // `kind` does not tell them apart.
            w.ui8(quint8(style.typeCode));
            w.ui16(quint16(style.bitmapId));
            writeMatrix(w, style.matrix);
            break;
        }
    }
}

void SwfWriter::writeLineStyles(SwfBitWriter &w, const QList<SwfLineStyle> &styles, int version)
{
    if (styles.size() >= 0xff) {
        w.ui8(0xff);
        w.ui16(quint16(styles.size()));
    } else {
        w.ui8(quint8(styles.size()));
    }
    for (const SwfLineStyle &style : styles) {
        w.ui16(quint16(style.width));
        writeColor(w, style.color, version >= 3);
    }
}

// Writes one edge relative to the current pen position, which the caller must already have brought
// to edge.from. The edge must have passed through splitEdge(): the 4-bit width field cannot
// express more than 15 + 2 = 17 bits.
void SwfWriter::writeEdge(SwfBitWriter &w, const SwfEdge &edge)
{
    // The width is stored less 2, so smaller widths are raised to 2 to keep the field from going
    // negative.
    const int bits = std::max(edgeBits(edge), 2);
    w.ub(1, 1);
    if (edge.curved) {
        w.ub(0, 1);
        w.ub(quint32(bits - 2), 4);
        const QPoint c = edge.control - edge.from;
        const QPoint a = edge.to - edge.control;
        w.sb(c.x(), bits);
        w.sb(c.y(), bits);
        w.sb(a.x(), bits);
        w.sb(a.y(), bits);
        return;
    }
    const QPoint d = edge.to - edge.from;
    w.ub(1, 1);
    w.ub(quint32(bits - 2), 4);
    // A line along an axis saves one delta. For (0, 300) in 10 bits the record is 1, 1, the width
    // field 8, then 0, 1 for vertical, then 300. An edge of no length also takes the vertical
    // branch, with delta 0.
    if (d.x() != 0 && d.y() != 0) {
        w.ub(1, 1);
        w.sb(d.x(), bits);
        w.sb(d.y(), bits);
    } else if (d.x() == 0) {
        w.ub(0, 1);
        w.ub(1, 1);
        w.sb(d.y(), bits);
    } else {
        w.ub(0, 1);
        w.ub(0, 1);
        w.sb(d.x(), bits);
    }
}

// Writes edges as a run of records for a reader that keeps a pen and current styles, emitting a
// change record only where these differ. `shapeVersion` 0 means a glyph, which has no style lists:
// it gets one fill bit and no line bits. The caller must be at a byte boundary.
void SwfWriter::writeShapeRecords(SwfBitWriter &w, const SwfShape &shape, int shapeVersion)
{
    // Style numbers start at 1, with 0 for none, so the width must hold the list's size itself:
    // three styles give the values 0 to 3 and need two bits.
    const int fillBits =
        shapeVersion == 0 ? 1 : SwfBitWriter::unsignedBits(quint32(shape.fillStyles.size()));
    const int lineBits =
        shapeVersion == 0 ? 0 : SwfBitWriter::unsignedBits(quint32(shape.lineStyles.size()));
    w.ub(quint32(fillBits), 4);
    w.ub(quint32(lineBits), 4);

    QList<SwfEdge> edges;
    for (const SwfEdge &edge : shape.edges)
        splitEdge(edge, edges);

    // Pen and styles start at zero, as the reader's do. A first edge from the origin therefore
    // needs no move.
    QPoint pen;
    quint16 fill0 = 0;
    quint16 fill1 = 0;
    quint16 line = 0;
    for (const SwfEdge &edge : edges) {
        const bool moveTo = edge.from != pen;
        const bool newFill0 = edge.fill0 != fill0;
        const bool newFill1 = edge.fill1 != fill1;
        const bool newLine = shapeVersion != 0 && edge.line != line;
        // A change record with no flag set would be six zero bits, the same as the end of the
        // shape, so it must not be written when nothing changed.
        if (moveTo || newFill0 || newFill1 || newLine) {
            w.ub(0, 1);
            w.ub(0, 1); // no new styles
            // The flags run from line to move, but their values follow in the opposite order:
            // move, fill0, fill1, line.
            w.ub(newLine, 1);
            w.ub(newFill1, 1);
            w.ub(newFill0, 1);
            w.ub(moveTo, 1);
            if (moveTo) {
                const int bits = std::max(SwfBitWriter::signedBits(edge.from.x()),
                                          SwfBitWriter::signedBits(edge.from.y()));
                // The move is given from the shape's origin, not from the last pen position,
                // unlike the deltas of edges.
                w.ub(quint32(bits), 5);
                w.sb(edge.from.x(), bits);
                w.sb(edge.from.y(), bits);
            }
            if (newFill0)
                w.ub(edge.fill0, fillBits);
            if (newFill1)
                w.ub(edge.fill1, fillBits);
            if (newLine)
                w.ub(edge.line, lineBits);
            fill0 = edge.fill0;
            fill1 = edge.fill1;
            line = edge.line;
        }
        writeEdge(w, edge);
        pen = edge.to;
    }
    w.ub(0, 6);
    w.align();
}

// The tag code chosen for the shape also fixes its version, and so the colour and count formats.
// No align() is needed between the parts, as each ends on a whole byte.
QByteArray SwfWriter::shapeTag(int id, const SwfShape &shape)
{
    const int version = SwfTag::shapeVersion(shape.tagCode);
    SwfBitWriter w;
    w.ui16(quint16(id));
    writeRect(w, shape.bounds);
    writeFillStyles(w, shape.fillStyles, version);
    writeLineStyles(w, shape.lineStyles, version);
    writeShapeRecords(w, shape, version);
    return tag(shape.tagCode, w.data());
}

// Glyphs are encoded first, each into its own writer, since the offset table that precedes them
// needs their sizes in bytes.
QByteArray SwfWriter::fontTag(int id, const SwfFont &font)
{
    QList<QByteArray> glyphs;
    for (const SwfShape &glyph : font.glyphs) {
        SwfBitWriter g;
        writeShapeRecords(g, glyph, 0);
        glyphs.append(g.data());
    }

    SwfBitWriter w;
    w.ui16(quint16(id));
    if (font.tagCode == SwfTag::DefineFont) {
        // Offsets count from the start of the table, so the first is the table's own size. Three
        // glyphs of 10, 12 and 8 bytes get 6, 16 and 28.
        qsizetype offset = 2 * glyphs.size();
        for (const QByteArray &glyph : glyphs) {
            w.ui16(quint16(offset));
            offset += glyph.size();
        }
        for (const QByteArray &glyph : glyphs)
            w.bytes(glyph);
        return tag(font.tagCode, w.data());
    }

    qsizetype shapesSize = 0;
    for (const QByteArray &glyph : glyphs)
        shapesSize += glyph.size();
    // The left side is the last offset the table would hold with 2-byte entries. If that exceeds
    // 16 bits, all entries become 4 bytes wide.
    const bool wideOffsets = 2 * (glyphs.size() + 1) + shapesSize > 0xffff;
    const qsizetype entry = wideOffsets ? 4 : 2;
    quint8 flags = 0;
    flags |= font.hasLayout ? 0x80 : 0;
    flags |= font.shiftJis ? 0x40 : 0;
    flags |= font.smallText ? 0x20 : 0;
    flags |= font.ansi ? 0x10 : 0;
    flags |= wideOffsets ? 0x08 : 0;
    flags |= font.wideCodes ? 0x04 : 0;
    flags |= font.italic ? 0x02 : 0;
    flags |= font.bold ? 0x01 : 0;
    w.ui8(flags);
    w.ui8(quint8(font.languageCode));
    // The length takes one byte, so the cut is made on the encoded bytes, not on characters.
    const QByteArray name = font.name.toUtf8().left(255);
    w.ui8(quint8(name.size()));
    w.bytes(name);
    w.ui16(quint16(glyphs.size()));
    if (glyphs.isEmpty())
        return tag(font.tagCode, w.data());
    qsizetype offset = entry * (glyphs.size() + 1);
    // One entry more than there are glyphs: the last gives the end of the outlines, where the
    // character codes begin.
    for (int i = 0; i <= glyphs.size(); ++i) {
        if (wideOffsets)
            w.ui32(quint32(offset));
        else
            w.ui16(quint16(offset));
        if (i < glyphs.size())
            offset += glyphs[i].size();
    }
    for (const QByteArray &glyph : glyphs)
        w.bytes(glyph);
    for (int i = 0; i < glyphs.size(); ++i) {
        // The table needs one code per glyph, so a list that is too short is filled up with zeros.
        // The advances below are treated alike.
        const quint16 code = i < font.codes.size() ? font.codes[i] : 0;
        if (font.wideCodes)
            w.ui16(code);
        else
            w.ui8(quint8(code));
    }
    if (font.hasLayout) {
        w.si16(qint16(font.ascent));
        w.si16(qint16(font.descent));
        w.si16(qint16(font.leading));
        for (int i = 0; i < glyphs.size(); ++i)
            w.si16(qint16(i < font.advances.size() ? font.advances[i] : 0));
        for (const SwfShape &glyph : font.glyphs) {
            const QRect b = glyphBounds(glyph);
            writeRect(w, SwfRect{b.left(), b.right(), b.top(), b.bottom()});
        }
        w.ui16(0); // no kerning pairs
    }
    return tag(font.tagCode, w.data());
}

// Two passes: the first finds the widths that all glyph entries of the tag share, the second
// writes the records. `version` is the file's and limits the glyphs per record; the tag code
// decides about alpha.
QByteArray SwfWriter::textTag(int id, const SwfText &text, int version)
{
    int maxIndex = 0;
    int advanceBits = 0;
    for (const SwfTextRecord &record : text.records) {
        for (const SwfGlyphEntry &glyph : record.glyphs) {
            maxIndex = std::max(maxIndex, glyph.index);
            advanceBits = std::max(advanceBits, SwfBitWriter::signedBits(glyph.advance));
        }
    }
    const int glyphBits = SwfBitWriter::unsignedBits(quint32(maxIndex));
    const bool withAlpha = text.tagCode == SwfTag::DefineText2;
    const int perRecord = version >= 7 ? 255 : 127;

    SwfBitWriter w;
    w.ui16(quint16(id));
    writeRect(w, text.bounds);
    writeMatrix(w, text.matrix);
    w.ui8(quint8(glyphBits));
    w.ui8(quint8(advanceBits));
    bool first = true;
    SwfTextRecord state;
    for (const SwfTextRecord &record : text.records) {
        // `x` follows the pen across chunks. With a limit of 127, a record of 300 glyphs goes out
        // as 127, 127 and 46, and the later chunks repeat neither position nor style. A record
        // without glyphs writes nothing and leaves `state` alone.
        int x = record.x;
        for (qsizetype start = 0; start < record.glyphs.size(); start += perRecord) {
            const bool hasFont =
                first || record.fontId != state.fontId || record.height != state.height;
            const bool hasColor = first || record.color != state.color;
            const bool hasX = first || x != state.x;
            const bool hasY = first || record.y != state.y;
            // The high bit marks a text record, so it can never be mistaken for the zero byte that
            // ends the list.
            w.ui8(quint8(0x80 | (hasFont ? 0x08 : 0) | (hasColor ? 0x04 : 0) | (hasY ? 0x02 : 0) |
                         (hasX ? 0x01 : 0)));
            if (hasFont)
                w.ui16(quint16(record.fontId));
            if (hasColor)
                writeColor(w, record.color, withAlpha);
            if (hasX)
                w.si16(qint16(x));
            if (hasY)
                w.si16(qint16(record.y));
            // The height belongs to the font flag but stands after the position, apart from the
            // font id.
            if (hasFont)
                w.ui16(quint16(record.height));
            const qsizetype count = std::min<qsizetype>(perRecord, record.glyphs.size() - start);
            w.ui8(quint8(count));
            for (qsizetype i = start; i < start + count; ++i) {
                w.ub(quint32(record.glyphs[i].index), glyphBits);
                w.sb(record.glyphs[i].advance, advanceBits);
                x += record.glyphs[i].advance;
            }
            w.align();
            // `state` mirrors what the reader now holds. Its x is the pen after the advances, so a
            // following record that starts right there needs no x.
            state = record;
            state.x = x;
            first = false;
        }
    }
    w.ui8(0);
    return tag(text.tagCode, w.data());
}

// The older tags have fixed fields, character id before depth; the newer ones put the depth first.
// An operation whose code is not one of the older two is written in the newer form for its kind.
QByteArray SwfWriter::displayOpTag(const SwfDisplayOp &op, int version)
{
    SwfBitWriter w;
    if (op.kind == SwfDisplayOp::Kind::Remove) {
        if (op.tagCode == SwfTag::RemoveObject) {
            w.ui16(quint16(op.characterId.value_or(0)));
            w.ui16(quint16(op.depth));
            return tag(SwfTag::RemoveObject, w.data());
        }
        w.ui16(quint16(op.depth));
        return tag(SwfTag::RemoveObject2, w.data());
    }
    if (op.tagCode == SwfTag::PlaceObject) {
        w.ui16(quint16(op.characterId.value_or(0)));
        w.ui16(quint16(op.depth));
        // This tag has no flags, so the matrix must be present, as identity if need be. The colour
        // transform comes last, and the tag's length tells whether it is there.
        writeMatrix(w, op.matrix.value_or(QTransform()));
        if (op.colorTransform)
            writeColorTransform(w, *op.colorTransform, false);
        return tag(SwfTag::PlaceObject, w.data());
    }
    // Each flag announces one optional field. The fields must follow in the order used below,
    // which is not the order of an id-first PlaceObject.
    quint8 flags = op.move ? 0x01 : 0;
    flags |= op.characterId ? 0x02 : 0;
    flags |= op.matrix ? 0x04 : 0;
    flags |= op.colorTransform ? 0x08 : 0;
    flags |= op.ratio ? 0x10 : 0;
    flags |= op.name ? 0x20 : 0;
    flags |= op.clipDepth ? 0x40 : 0;
    w.ui8(flags);
    w.ui16(quint16(op.depth));
    if (op.characterId)
        w.ui16(quint16(*op.characterId));
    if (op.matrix)
        writeMatrix(w, *op.matrix);
    if (op.colorTransform)
        writeColorTransform(w, *op.colorTransform, true);
    if (op.ratio)
        w.ui16(quint16(*op.ratio));
    // Names are UTF-8 from file version 6 on and Latin-1 before; characters outside Latin-1 are
    // lost there.
    if (op.name)
        w.string(version >= 6 ? op.name->toUtf8() : op.name->toLatin1());
    if (op.clipDepth)
        w.ui16(quint16(*op.clipDepth));
    return tag(SwfTag::PlaceObject2, w.data());
}

// Writes the background, shapes, fonts, texts and frame operations of the movie, and nothing else
// it may hold.
QByteArray SwfWriter::encode(const SwfMovie &movie)
{
    const int version = movie.header.version;
    QByteArray tags;
    if (movie.backgroundColor) {
        SwfBitWriter w;
        writeColor(w, *movie.backgroundColor, false);
        tags += tag(SwfTag::SetBackgroundColor, w.data());
    }
    // All definitions go before the first frame, so an operation finds its character defined
    // whichever frame it is in. Sorting merges the three kinds into one ascending sequence.
    QList<int> ids = movie.shapes.keys();
    ids += movie.fonts.keys();
    ids += movie.texts.keys();
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        switch (movie.kindOf(id)) {
        case SwfMovie::CharacterKind::Shape:
            tags += shapeTag(id, movie.shapes.value(id));
            break;
        case SwfMovie::CharacterKind::Font:
            tags += fontTag(id, movie.fonts.value(id));
            break;
        case SwfMovie::CharacterKind::Text:
            tags += textTag(id, movie.texts.value(id), version);
            break;
        case SwfMovie::CharacterKind::None:
            break;
        }
    }
    // Operations take effect in the order written and are shown by the ShowFrame after them. A
    // frame without operations still gets its ShowFrame, which keeps the count in the header
    // right.
    for (const SwfFrame &frame : movie.frames) {
        for (const SwfDisplayOp &op : frame.ops)
            tags += displayOpTag(op, version);
        tags += tag(SwfTag::ShowFrame, {});
    }
    tags += tag(SwfTag::End, {});

    SwfBitWriter head;
    writeRect(head, movie.header.frameSize);
    head.ui16(quint16(movie.header.frameRate));
    head.ui16(quint16(movie.frames.size()));
    const QByteArray rest = head.data() + tags;

    SwfBitWriter file;
    file.bytes("FWS");
    file.ui8(quint8(version));
    // The length covers the whole file: 3 bytes of signature, 1 of version and 4 of the length
    // itself make the 8.
    file.ui32(quint32(8 + rest.size()));
    file.bytes(rest);
    return file.data();
}
