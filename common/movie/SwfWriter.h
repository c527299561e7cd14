#pragma once

#include "common/movie/SwfBitWriter.h"
#include "common/movie/SwfMovie.h"

#include <QByteArray>

// Writes a SwfMovie as an uncompressed SWF file, in the compact forms the decoder reads back:
// the fewest bits for each field, edges as short as they can be stored. The file holds the
// header, the movie's background colour, every character in the order of their ids (so a text's
// font needs a lower id than the text), then the frames and the End tag.
class SwfWriter {
public:
    static QByteArray encode(const SwfMovie &movie);

    static QByteArray tag(int code, const QByteArray &body);
    static QByteArray shapeTag(int id, const SwfShape &shape);
    static QByteArray fontTag(int id, const SwfFont &font);
    static QByteArray textTag(int id, const SwfText &text, int version);
    static QByteArray displayOpTag(const SwfDisplayOp &op, int version);

    static void writeRect(SwfBitWriter &w, const SwfRect &rect);
    static void writeMatrix(SwfBitWriter &w, const QTransform &matrix);
    static void writeColorTransform(SwfBitWriter &w, const SwfColorTransform &cx, bool withAlpha);
    // The records of a shape's edges; shapeVersion 0 writes a glyph (one fill, no styles).
    static void writeShapeRecords(SwfBitWriter &w, const SwfShape &shape, int shapeVersion);

private:
    static void writeColor(SwfBitWriter &w, const QColor &color, bool withAlpha);
    static void writeFillStyles(SwfBitWriter &w, const QList<SwfFillStyle> &styles, int version);
    static void writeLineStyles(SwfBitWriter &w, const QList<SwfLineStyle> &styles, int version);
    static void writeEdge(SwfBitWriter &w, const SwfEdge &edge);
};
