/*
 * Turns the bytes of an uncompressed SWF file into a SwfMovie. decode checks the header, then
 * walks the tags and hands each body to decodeTag in a reader of its own. Definitions go into the
 * movie's tables by id, while place and remove operations gather in frame_ until a ShowFrame tag
 * closes the frame. Readers return false on damage; problem keeps the specific reason, and decode
 * adds the tag and its offset. Any failure empties the movie, so a caller does not get a partial
 * one.
 */
#include "common/movie/SwfDecoder.h"

#include <cstdlib>

namespace {

// Shape coordinates beyond this many twips (about 53,000 pixels) are taken as damage.
constexpr qint64 CoordinateLimit = qint64(1) << 30;

struct TagNameRow {
    int code;
    const char *name;
};

// Serves error messages alone; which tags are decoded is settled in decodeTag.
constexpr TagNameRow TagNames[] = {
    {SwfTag::End, "End"},
    {SwfTag::ShowFrame, "ShowFrame"},
    {SwfTag::DefineShape, "DefineShape"},
    {SwfTag::PlaceObject, "PlaceObject"},
    {SwfTag::RemoveObject, "RemoveObject"},
    {SwfTag::SetBackgroundColor, "SetBackgroundColor"},
    {SwfTag::DefineFont, "DefineFont"},
    {SwfTag::DefineText, "DefineText"},
    {SwfTag::DefineShape2, "DefineShape2"},
    {SwfTag::PlaceObject2, "PlaceObject2"},
    {SwfTag::RemoveObject2, "RemoveObject2"},
    {SwfTag::DefineShape3, "DefineShape3"},
    {SwfTag::DefineText2, "DefineText2"},
    {SwfTag::DefineFont2, "DefineFont2"},
    {SwfTag::DefineFont3, "DefineFont3"},
};

} // namespace

QString SwfDecoder::tagName(int code)
{
    for (const TagNameRow &row : TagNames) {
        if (row.code == code)
            return QString::fromLatin1(row.name);
    }
    // A code outside the table, such as 86, is shown as "tag 86".
    return QStringLiteral("tag %1").arg(code);
}

// Keeps the first reason, which comes from the innermost reader, even if a caller reports again on
// the way out. It returns false so that a reader can report and fail in one statement.
bool SwfDecoder::problem(const QString &what)
{
    if (problem_.isEmpty())
        problem_ = what;
    return false;
}

// Starts from a clean state, so a decoder can be used again. On success the movie has at least one
// frame.
bool SwfDecoder::decode(const QByteArray &data)
{
    movie_ = SwfMovie();
    error_.clear();
    problem_.clear();
    skipped_.clear();

    const auto failWith = [this](const QString &message) {
        error_ = message;
        movie_ = SwfMovie();
        return false;
    };

    // The fixed part is 8 bytes: 3 of signature, 1 of version and 4 of length.
    if (data.size() < 8)
        return failWith(QStringLiteral("not an SWF movie: %1 bytes are too short for a header")
                            .arg(data.size()));
    if (data.startsWith("CWS") || data.startsWith("ZWS"))
        return failWith(QStringLiteral("compressed SWF movies are not supported"));
    if (!data.startsWith("FWS"))
        return failWith(QStringLiteral("not an SWF movie: it does not start with \"FWS\""));

    // Used just to learn the version and the stated length; the tags are read by a second reader
    // that ends at that length.
    SwfBitReader whole(data.constData(), data.size());
    whole.skip(3);
    SwfHeader &header = movie_.header;
    header.version = whole.ui8();
    header.fileLength = whole.ui32();
    if (header.fileLength > quint32(MaxFileSize))
        return failWith(QStringLiteral("the header gives a length of %1 bytes; at most %2 are "
                                       "supported")
                            .arg(header.fileLength)
                            .arg(MaxFileSize));
    // Data longer than the header states is accepted, and the extra bytes are not read.
    if (header.fileLength > quint32(data.size()))
        return failWith(QStringLiteral("the file is truncated: its header gives %1 bytes, there "
                                       "are %2")
                            .arg(header.fileLength)
                            .arg(data.size()));

    // Starts at the first byte and skips the 8 already read, so that offsets in error messages
    // count from the start of the file.
    SwfBitReader r(data.constData(), qsizetype(header.fileLength));
    r.skip(8);
    header.frameSize = readRect(r);
    header.frameRate = r.ui16();
    header.frameCount = r.ui16();
    if (!r.ok())
        return failWith(QStringLiteral("the header is truncated"));
    // Scaling the stage to a view divides by its width and height, so both must be positive.
    if (header.frameSize.width() <= 0 || header.frameSize.height() <= 0)
        return failWith(QStringLiteral("the stage is empty (%1 x %2 twips)")
                            .arg(header.frameSize.width())
                            .arg(header.frameSize.height()));

    frame_ = SwfFrame();
    bool ended = false;
    while (!ended) {
        // Taken before the tag header is read, so messages point at the tag's first byte.
        const qsizetype tagOffset = r.offset();
        if (r.atEnd())
            return failWith(
                QStringLiteral("the movie ends at byte %1 without its End tag").arg(tagOffset));
        // The upper 10 bits are the code and the lower 6 the length: 0x0043 is code 1 with 3 bytes
        // of body.
        const quint16 codeAndLength = r.ui16();
        const int code = codeAndLength >> 6;
        qsizetype length = codeAndLength & 0x3f;
        // A length field of 63 means that the real length follows in 32 bits.
        if (length == 0x3f)
            length = r.ui32();
        if (!r.ok())
            return failWith(
                QStringLiteral("the tag header at byte %1 is truncated").arg(tagOffset));
        // Checked here so that the message can name the tag and both sizes; sub would merely
        // return a failed reader.
        if (length > r.remaining())
            return failWith(QStringLiteral("%1 at byte %2 claims %3 bytes, only %4 are left")
                                .arg(tagName(code))
                                .arg(tagOffset)
                                .arg(length)
                                .arg(r.remaining()));
        // Moves r past the whole body at once. Bytes that a tag's reader leaves unread are thus
        // skipped, and it cannot run into the next tag.
        SwfBitReader body = r.sub(length);
        switch (code) {
        case SwfTag::End:
            ended = true;
            break;
        case SwfTag::ShowFrame:
            // The finished frame moves into the list and a fresh one takes its place, since a
            // moved-from object should not be relied on to be empty. Operations that follow the
            // last ShowFrame belong to no frame and are left out of the movie.
            movie_.frames.append(std::move(frame_));
            frame_ = SwfFrame();
            break;
        default:
            // A reason must belong to the tag now being read, because an empty one has a meaning
            // of its own below.
            problem_.clear();
            if (!decodeTag(code, body)) {
                // If no reader gave a reason, the failure came from the bit reader reaching the
                // end of the body.
                const QString why =
                    problem_.isEmpty() ? QStringLiteral("its fields run past its end") : problem_;
                return failWith(QStringLiteral("%1 at byte %2 is malformed: %3")
                                    .arg(tagName(code))
                                    .arg(tagOffset)
                                    .arg(why));
            }
            break;
        }
    }
    if (movie_.frames.isEmpty())
        return failWith(QStringLiteral("the movie has no frames"));
    return true;
}

// Returns false for a malformed body only. A tag without a reader is noted in skipped_ and counts
// as success, so a movie with other tags still loads.
bool SwfDecoder::decodeTag(int code, SwfBitReader &body)
{
    switch (code) {
    case SwfTag::SetBackgroundColor: {
        const QColor color = readRgb(body);
        // The colour is stored after the check, so zeros from a failed read do not reach the
        // movie.
        if (!body.ok())
            return false;
        movie_.backgroundColor = color;
        return true;
    }
    case SwfTag::DefineShape:
    case SwfTag::DefineShape2:
    case SwfTag::DefineShape3:
        return readDefineShape(code, body);
    case SwfTag::DefineFont:
        return readDefineFont(body);
    case SwfTag::DefineFont2:
    case SwfTag::DefineFont3:
        return readDefineFont2(code, body);
    case SwfTag::DefineText:
    case SwfTag::DefineText2:
        return readDefineText(code, body);
    case SwfTag::PlaceObject:
        return readPlaceObject(body);
    case SwfTag::PlaceObject2:
        return readPlaceObject2(body);
    case SwfTag::RemoveObject:
    case SwfTag::RemoveObject2:
        return readRemoveObject(code, body);
    default:
        skipped_.append(code);
        return true;
    }
}

// Only asks; the caller does the insert. Callers ask after parsing the whole body, so a damaged
// second definition still fails the movie, while a sound one is dropped.
bool SwfDecoder::claimId(int id)
{
    // A character is defined once; a second definition with the same id is ignored.
    return !movie_.isDefined(id);
}

// The first 5 bits give the width of the four signed fields, which come as both x values, then
// both y values. With a width of 15 that is 5 + 60 = 65 bits, padded to 9 bytes.
SwfRect SwfDecoder::readRect(SwfBitReader &r)
{
    r.align();
    const int bits = int(r.ub(5));
    SwfRect rect;
    rect.xMin = r.sb(bits);
    rect.xMax = r.sb(bits);
    rect.yMin = r.sb(bits);
    rect.yMax = r.sb(bits);
    r.align();
    return rect;
}

// Scale and skew are optional, each behind a flag bit; left out, they keep the identity values.
// The translation is always there, though its width may be 0, which reads as no movement.
QTransform SwfDecoder::readMatrix(SwfBitReader &r)
{
    r.align();
    double scaleX = 1;
    double scaleY = 1;
    double skew0 = 0;
    double skew1 = 0;
    if (r.ub(1)) {
        const int bits = int(r.ub(5));
        scaleX = r.fb(bits);
        scaleY = r.fb(bits);
    }
    if (r.ub(1)) {
        const int bits = int(r.ub(5));
        skew0 = r.fb(bits);
        skew1 = r.fb(bits);
    }
    const int bits = int(r.ub(5));
    const int translateX = r.sb(bits);
    const int translateY = r.sb(bits);
    r.align();
    // QTransform takes m11, m12, m21, m22, dx, dy, so skew0 carries x into y and skew1 carries y
    // into x.
    return QTransform(scaleX, skew0, skew1, scaleY, translateX, translateY);
}

QColor SwfDecoder::readRgb(SwfBitReader &r)
{
    const int red = r.ui8();
    const int green = r.ui8();
    const int blue = r.ui8();
    return QColor(red, green, blue);
}

QColor SwfDecoder::readRgba(SwfBitReader &r)
{
    QColor color = readRgb(r);
    color.setAlpha(r.ui8());
    return color;
}

SwfColorTransform SwfDecoder::readColorTransform(SwfBitReader &r, bool withAlpha)
{
    r.align();
    SwfColorTransform cx;
    // The flag for the added terms comes first, but the multipliers come first in the data, so the
    // two blocks below must keep their order.
    const bool hasAdd = r.ub(1);
    const bool hasMult = r.ub(1);
    const int bits = int(r.ub(4));
    if (hasMult) {
        cx.redMult = r.sb(bits);
        cx.greenMult = r.sb(bits);
        cx.blueMult = r.sb(bits);
        // Without alpha the field is not in the data, and reading one would shift all that
        // follows; the transform keeps its default.
        if (withAlpha)
            cx.alphaMult = r.sb(bits);
    }
    if (hasAdd) {
        cx.redAdd = r.sb(bits);
        cx.greenAdd = r.sb(bits);
        cx.blueAdd = r.sb(bits);
        if (withAlpha)
            cx.alphaAdd = r.sb(bits);
    }
    r.align();
    return cx;
}

// Appends to the list and leaves earlier entries in place, which readShapeRecords needs when a
// shape brings further styles midway.
bool SwfDecoder::readFillStyles(SwfBitReader &r, int shapeVersion, QList<SwfFillStyle> &styles)
{
    int count = r.ui8();
    // From shape version 2 on, 255 announces a 16-bit count; in version 1 it is simply 255 styles.
    if (count == 0xff && shapeVersion >= 2)
        count = r.ui16();
    // Testing the reader each time ends the loop at the first failed read, rather than after up to
    // 65535 empty rounds.
    for (int i = 0; i < count && r.ok(); ++i) {
        SwfFillStyle style;
        style.typeCode = r.ui8();
        switch (style.typeCode) {
        case 0x00:
            style.kind = SwfFillStyle::Kind::Solid;
            style.color = shapeVersion >= 3 ? readRgba(r) : readRgb(r);
            break;
        case 0x10:
        case 0x12: {
            style.kind = style.typeCode == 0x10 ? SwfFillStyle::Kind::LinearGradient
                                                : SwfFillStyle::Kind::RadialGradient;
            style.matrix = readMatrix(r);
            // The fields of 2, 2 and 4 bits fill one byte, so the stops after them start on a byte
            // boundary.
            style.spreadMode = int(r.ub(2));
            r.ub(2); // interpolation mode
            const int stops = int(r.ub(4));
            for (int s = 0; s < stops && r.ok(); ++s) {
                SwfGradientStop stop;
                stop.ratio = r.ui8();
                stop.color = shapeVersion >= 3 ? readRgba(r) : readRgb(r);
                style.stops.append(stop);
            }
            break;
        }
        case 0x40:
        case 0x41:
        case 0x42:
        case 0x43:
            style.kind = SwfFillStyle::Kind::Bitmap;
            // Just the id is kept, without a check that such a bitmap is defined; typeCode still
            // tells the four variants apart.
            style.bitmapId = r.ui16();
            style.matrix = readMatrix(r);
            break;
        default:
            // The size of an unknown style is not known either, so nothing after it could be
            // found.
            return problem(QStringLiteral("unknown fill style type 0x%1")
                               .arg(style.typeCode, 2, 16, QLatin1Char('0')));
        }
        if (r.ok())
            styles.append(style);
    }
    return r.ok();
}

bool SwfDecoder::readLineStyles(SwfBitReader &r, int shapeVersion, QList<SwfLineStyle> &styles)
{
    int count = r.ui8();
    // Unlike for fills, the 16-bit count applies in every shape version here.
    if (count == 0xff)
        count = r.ui16();
    for (int i = 0; i < count && r.ok(); ++i) {
        SwfLineStyle style;
        style.width = r.ui16();
        style.color = shapeVersion >= 3 ? readRgba(r) : readRgb(r);
        if (r.ok())
            styles.append(style);
    }
    return r.ok();
}

// Walks the records of a shape, carrying a pen position and the selected styles from one to the
// next. A record is either a style change, which may move the pen and bring new style lists, or an
// edge, which takes the styles selected at that moment. Version 0 stands for a glyph, which has no
// style lists. Edges are appended to shape; after a failure it may hold some of them, so callers
// discard it.
bool SwfDecoder::readShapeRecords(SwfBitReader &r, int shapeVersion, SwfShape &shape)
{
    int fillBits = int(r.ub(4));
    int lineBits = int(r.ub(4));
    // Style numbers in the records count within the latest style lists; these are where those
    // lists start in the shape's own.
    int fillBase = 0;
    int lineBase = 0;
    // A glyph has no list, yet its records may select fill 1, meaning the inside of the outline.
    // Lines are not kept for glyphs.
    int fillCount = shapeVersion == 0 ? 1 : int(shape.fillStyles.size());
    int lineCount = shapeVersion == 0 ? 0 : int(shape.lineStyles.size());
    // Held in 64 bits so that adding a delta cannot overflow before the range check.
    qint64 x = 0;
    qint64 y = 0;
    quint16 fill0 = 0;
    quint16 fill1 = 0;
    quint16 line = 0;

    // Turns a number within the latest list into one within the shape's whole list, both 1-based,
    // with 0 for no style. If 3 fills came before, number 2 becomes 5. A number beyond the list is
    // refused, so stored edges refer to existing styles.
    const auto resolve = [](quint32 number, int base, int count, quint16 &style) {
        if (number > quint32(count))
            return false;
        style = number == 0 ? 0 : quint16(base + int(number));
        return true;
    };

    for (;;) {
        if (!r.ok())
            return false;
        if (r.ub(1) == 0) {
            const quint32 flags = r.ub(5);
            if (!r.ok())
                return false;
            // A style change with no flag set is the end mark.
            if (flags == 0)
                break;
            const bool newStyles = flags & 0x10;
            const bool hasLine = flags & 0x08;
            const bool hasFill1 = flags & 0x04;
            const bool hasFill0 = flags & 0x02;
            const bool moveTo = flags & 0x01;
            if (moveTo) {
                const int bits = int(r.ub(5));
                // A move gives the position from the shape's origin, unlike edges, whose values
                // are relative to the pen.
                x = r.sb(bits);
                y = r.sb(bits);
            }
            // The numbers stand before any new lists in the record, so they are read with the old
            // widths. They are resolved further down, since they count within the new lists.
            const quint32 number0 = hasFill0 ? r.ub(fillBits) : 0;
            const quint32 number1 = hasFill1 ? r.ub(fillBits) : 0;
            const quint32 numberLine = hasLine ? r.ub(lineBits) : 0;
            if (newStyles) {
                if (shapeVersion == 0)
                    return problem(QStringLiteral("a glyph outline brings its own styles"));
                // Taken before the lists grow: with 3 fills so far and 2 new ones, the base is 3
                // and the count 2.
                fillBase = int(shape.fillStyles.size());
                lineBase = int(shape.lineStyles.size());
                if (!readFillStyles(r, shapeVersion, shape.fillStyles) ||
                    !readLineStyles(r, shapeVersion, shape.lineStyles))
                    return false;
                fillCount = int(shape.fillStyles.size()) - fillBase;
                lineCount = int(shape.lineStyles.size()) - lineBase;
                // New lists bring new widths for the style numbers in the records that follow.
                fillBits = int(r.ub(4));
                lineBits = int(r.ub(4));
                // Earlier selections refer to the old lists and end here; those made in this same
                // record are applied below.
                fill0 = fill1 = line = 0;
            }
            if (!r.ok())
                return false;
            if (hasFill0 && !resolve(number0, fillBase, fillCount, fill0))
                return problem(QStringLiteral("fill style %1 of %2").arg(number0).arg(fillCount));
            if (hasFill1 && !resolve(number1, fillBase, fillCount, fill1))
                return problem(QStringLiteral("fill style %1 of %2").arg(number1).arg(fillCount));
            // A glyph's line number has been read to keep the position right, but is not used.
            if (hasLine && shapeVersion != 0 && !resolve(numberLine, lineBase, lineCount, line))
                return problem(
                    QStringLiteral("line style %1 of %2").arg(numberLine).arg(lineCount));
            continue;
        }

        SwfEdge edge;
        edge.from = QPoint(int(x), int(y));
        const bool straight = r.ub(1);
        // Stored less 2, so the 4-bit field covers widths from 2 to 17.
        const int bits = int(r.ub(4)) + 2;
        if (straight) {
            qint64 dx = 0;
            qint64 dy = 0;
            // A set bit means that both deltas follow. Otherwise a second bit tells a vertical
            // line, with dy alone, from a horizontal one, with dx alone.
            if (r.ub(1)) {
                dx = r.sb(bits);
                dy = r.sb(bits);
            } else if (r.ub(1)) {
                dy = r.sb(bits);
            } else {
                dx = r.sb(bits);
            }
            x += dx;
            y += dy;
        } else {
            // The control point is relative to the pen and the end point to the control point.
            // From (100, 100), deltas (20, 0) and (0, 20) give control (120, 100) and end (120,
            // 120).
            const qint64 cx = x + r.sb(bits);
            const qint64 cy = y + r.sb(bits);
            x = cx + r.sb(bits);
            y = cy + r.sb(bits);
            if (std::llabs(cx) > CoordinateLimit || std::llabs(cy) > CoordinateLimit)
                return problem(QStringLiteral("an edge runs out of range"));
            edge.curved = true;
            edge.control = QPoint(int(cx), int(cy));
        }
        if (!r.ok())
            return false;
        // Must come before the narrowing to int; within the limit each coordinate fits.
        if (std::llabs(x) > CoordinateLimit || std::llabs(y) > CoordinateLimit)
            return problem(QStringLiteral("an edge runs out of range"));
        edge.to = QPoint(int(x), int(y));
        edge.fill0 = fill0;
        edge.fill1 = fill1;
        edge.line = line;
        // An edge without fill or line would draw nothing and is left out, but the pen has moved,
        // so the next edge starts in the right place.
        if (fill0 || fill1 || line)
            shape.edges.append(edge);
    }
    r.align();
    return r.ok();
}

bool SwfDecoder::readDefineShape(int code, SwfBitReader &r)
{
    const int id = r.ui16();
    SwfShape shape;
    shape.tagCode = code;
    shape.bounds = readRect(r);
    const int version = SwfTag::shapeVersion(code);
    // The three parts follow each other in the tag, and || runs them in that order, stopping at
    // the first failure.
    if (!readFillStyles(r, version, shape.fillStyles) ||
        !readLineStyles(r, version, shape.lineStyles) || !readShapeRecords(r, version, shape))
        return false;
    if (claimId(id))
        movie_.shapes.insert(id, std::move(shape));
    return true;
}

// Glyphs use the same records as shapes. Version 0 switches off their style lists, and tag code 0
// marks the shape as not coming from a tag of its own.
bool SwfDecoder::readGlyph(SwfBitReader &r, SwfShape &glyph)
{
    glyph.tagCode = 0;
    return readShapeRecords(r, 0, glyph);
}

// This tag has no glyph count. The offset table starts right after the id and the first glyph
// follows the table, so the first offset is also the table's size: 6 means three 2-byte entries
// and three glyphs.
bool SwfDecoder::readDefineFont(SwfBitReader &r)
{
    const int id = r.ui16();
    SwfFont font;
    font.tagCode = SwfTag::DefineFont;
    font.wideCodes = false;
    SwfBitReader table = r.sub(r.remaining());
    if (!table.atEnd()) {
        const int first = table.ui16();
        // The first entry is already read, so the whole table reader spans remaining() + 2 bytes.
        if (first < 2 || first % 2 != 0 || first > table.remaining() + 2)
            return problem(QStringLiteral("its offset table is damaged"));
        QList<qsizetype> offsets{first};
        for (int i = 1; i < first / 2; ++i)
            offsets.append(table.ui16());
        if (!table.ok())
            return false;
        const qsizetype size = table.position() + table.remaining();
        for (int i = 0; i < offsets.size(); ++i) {
            // Each glyph ends where the next begins, and the last one at the end of the tag. An
            // offset lower than the one before gives a failed range and is reported as lying
            // outside.
            const qsizetype end = i + 1 < offsets.size() ? offsets[i + 1] : size;
            SwfBitReader glyphData = table.range(offsets[i], end);
            SwfShape glyph;
            if (!glyphData.ok())
                return problem(QStringLiteral("glyph %1 lies outside the tag").arg(i));
            if (!readGlyph(glyphData, glyph))
                return problem(problem_.isEmpty()
                                   ? QStringLiteral("glyph %1 runs past its end").arg(i)
                                   : problem_);
            font.glyphs.append(std::move(glyph));
        }
    }
    // Catches a tag too short for its id: the failed reader counts as being at its end, so the
    // glyph block above was passed over.
    if (!r.ok())
        return false;
    if (claimId(id))
        movie_.fonts.insert(id, std::move(font));
    return true;
}

// Reads flags, name, an offset table, the glyph outlines, a code table and, if flagged, the
// layout. A font with no glyphs ends after the count, and whatever follows it is not read.
bool SwfDecoder::readDefineFont2(int code, SwfBitReader &r)
{
    const int id = r.ui16();
    SwfFont font;
    font.tagCode = code;
    const quint8 flags = r.ui8();
    font.hasLayout = flags & 0x80;
    font.shiftJis = flags & 0x40;
    font.smallText = flags & 0x20;
    font.ansi = flags & 0x10;
    const bool wideOffsets = flags & 0x08;
    font.wideCodes = flags & 0x04;
    font.italic = flags & 0x02;
    font.bold = flags & 0x01;
    font.languageCode = r.ui8();
    const QByteArray name = r.bytes(r.ui8());
    // Names are UTF-8 from version 6 on; before that each byte is taken as one Latin-1 character.
    font.name = movie_.header.version >= 6 ? QString::fromUtf8(name) : QString::fromLatin1(name);
    const int glyphCount = r.ui16();
    if (!r.ok())
        return false;

    if (glyphCount > 0) {
        // Offsets count from the start of the offset table, up to the code table.
        SwfBitReader table = r.sub(r.remaining());
        const qsizetype entry = wideOffsets ? 4 : 2;
        // One entry more than there are glyphs, for the code table's offset: 10 glyphs with 2-byte
        // offsets need 22 bytes.
        if (qsizetype(glyphCount + 1) * entry > table.remaining())
            return problem(QStringLiteral("%1 glyphs do not fit in the tag").arg(glyphCount));
        QList<qsizetype> offsets;
        for (int i = 0; i <= glyphCount; ++i)
            offsets.append(wideOffsets ? qsizetype(table.ui32()) : qsizetype(table.ui16()));
        const qsizetype size = table.position() + table.remaining();
        // The extra last entry both ends the last glyph and starts the code table, so the loop
        // needs no special case for the last glyph.
        const qsizetype codeTable = offsets.last();
        for (int i = 0; i < glyphCount; ++i) {
            SwfBitReader glyphData = table.range(offsets[i], offsets[i + 1]);
            // An outline must also begin after the offset table, or table entries would be read as
            // shape records.
            if (!glyphData.ok() || offsets[i] < (glyphCount + 1) * entry || offsets[i + 1] > size)
                return problem(QStringLiteral("glyph %1 lies outside the tag").arg(i));
            SwfShape glyph;
            if (!readGlyph(glyphData, glyph))
                return problem(problem_.isEmpty()
                                   ? QStringLiteral("glyph %1 runs past its end").arg(i)
                                   : problem_);
            font.glyphs.append(std::move(glyph));
        }
        SwfBitReader rest = table.range(codeTable, size);
        for (int i = 0; i < glyphCount && rest.ok(); ++i)
            font.codes.append(font.wideCodes ? rest.ui16() : rest.ui8());
        if (!rest.ok())
            return problem(QStringLiteral("its code table is truncated"));
        if (font.hasLayout) {
            font.ascent = rest.si16();
            font.descent = rest.si16();
            font.leading = rest.si16();
            for (int i = 0; i < glyphCount && rest.ok(); ++i)
                font.advances.append(rest.si16());
            for (int i = 0; i < glyphCount && rest.ok(); ++i)
                readRect(rest);
            const int kerningCount = rest.ui16();
            // A kerning entry is two codes and a 16-bit adjustment: 2 + 2 + 2 = 6 bytes with wide
            // codes, 1 + 1 + 2 = 4 otherwise.
            rest.skip(qsizetype(kerningCount) * (font.wideCodes ? 6 : 4));
            if (!rest.ok())
                return problem(QStringLiteral("its layout is truncated"));
        }
    }
    if (claimId(id))
        movie_.fonts.insert(id, std::move(font));
    return true;
}

// Keeps a running state of font, colour, height and position. Style records change parts of it,
// and each run of glyphs is stored with a copy, so every stored record is complete by itself.
bool SwfDecoder::readDefineText(int code, SwfBitReader &r)
{
    const qsizetype tagBits = r.remainingBits();
    const int id = r.ui16();
    SwfText text;
    text.tagCode = code;
    text.bounds = readRect(r);
    text.matrix = readMatrix(r);
    const int glyphBits = r.ui8();
    const int advanceBits = r.ui8();
    if (!r.ok())
        return false;
    // ub reads at most 32 bits, so a greater width is reported here with its numbers.
    if (glyphBits > 32 || advanceBits > 32)
        return problem(
            QStringLiteral("glyph entries of %1 and %2 bits").arg(glyphBits).arg(advanceBits));

    // Before version 7 a style record and a glyph record are separate records, told apart by
    // their first bit; from version 7 on every record is a style record with its glyphs.
    const bool combined = movie_.header.version >= 7;
    SwfTextRecord state;
    state.color = QColor(Qt::black);
    qsizetype entries = 0;
    for (;;) {
        const quint8 first = r.ui8();
        if (!r.ok())
            return false;
        if (first == 0)
            break;
        int glyphCount = 0;
        if (first & 0x80) {
            // The font flag covers both the font id and the height, yet the height comes after the
            // colour and the offsets. That is why the flag is tested twice.
            if (first & 0x08)
                state.fontId = r.ui16();
            if (first & 0x04)
                state.color = code == SwfTag::DefineText2 ? readRgba(r) : readRgb(r);
            if (first & 0x01)
                state.x = r.si16();
            if (first & 0x02)
                state.y = r.si16();
            if (first & 0x08)
                state.height = r.ui16();
            // Here a style record has no glyphs of its own; the next byte starts a new record.
            if (!combined)
                continue;
            glyphCount = r.ui8();
        } else {
            glyphCount = first & 0x7f;
        }
        // An entry takes at least one bit, so a tag holds no more entries than bits.
        entries += glyphCount;
        if (entries > tagBits)
            return problem(QStringLiteral("more glyphs than the tag has room for"));
        // Copied before the glyphs are read, so record.x is where the run starts.
        SwfTextRecord record = state;
        qint64 x = state.x;
        for (int i = 0; i < glyphCount && r.ok(); ++i) {
            SwfGlyphEntry glyph;
            glyph.index = int(r.ub(glyphBits));
            glyph.advance = r.sb(advanceBits);
            record.glyphs.append(glyph);
            x += glyph.advance;
            if (std::llabs(x) > CoordinateLimit)
                return problem(QStringLiteral("its glyphs run out of range"));
        }
        // The next run continues where this one ended unless it sets x itself: from 100, advances
        // of 40 and 60 give 200.
        state.x = int(x);
        // Glyph entries are packed bits, while the next record starts on a whole byte.
        r.align();
        if (!r.ok())
            return false;
        text.records.append(std::move(record));
    }
    if (claimId(id))
        movie_.texts.insert(id, std::move(text));
    return true;
}

bool SwfDecoder::readPlaceObject(SwfBitReader &r)
{
    SwfDisplayOp op;
    op.tagCode = SwfTag::PlaceObject;
    op.characterId = r.ui16();
    op.depth = r.ui16();
    op.matrix = readMatrix(r);
    // No flag announces the colour transform; bytes left after the matrix mean that there is one.
    // This tag's form has no alpha.
    if (r.ok() && !r.atEnd())
        op.colorTransform = readColorTransform(r, false);
    if (!r.ok())
        return false;
    frame_.ops.append(op);
    return true;
}

// The flags tell which fields are present, and the fields follow in the order read here. Fields
// that are absent keep the operation's defaults, so the display list can tell them from given
// ones.
bool SwfDecoder::readPlaceObject2(SwfBitReader &r)
{
    SwfDisplayOp op;
    op.tagCode = SwfTag::PlaceObject2;
    const quint8 flags = r.ui8();
    op.move = flags & 0x01;
    op.depth = r.ui16();
    if (flags & 0x02)
        op.characterId = r.ui16();
    if (flags & 0x04)
        op.matrix = readMatrix(r);
    if (flags & 0x08)
        op.colorTransform = readColorTransform(r, true);
    if (flags & 0x10)
        op.ratio = r.ui16();
    if (flags & 0x20) {
        const QByteArray name = r.string();
        op.name = movie_.header.version >= 6 ? QString::fromUtf8(name) : QString::fromLatin1(name);
    }
    if (flags & 0x40)
        op.clipDepth = r.ui16();
    // Clip actions (flag 0x80) are scripts; they come last and are not read.
    if (!r.ok())
        return false;
    // Joins the frame under construction, in file order, until the next ShowFrame.
    frame_.ops.append(op);
    return true;
}

bool SwfDecoder::readRemoveObject(int code, SwfBitReader &r)
{
    SwfDisplayOp op;
    op.kind = SwfDisplayOp::Kind::Remove;
    op.tagCode = code;
    // The older tag names the character as well as the depth; RemoveObject2 gives the depth alone.
    if (code == SwfTag::RemoveObject)
        op.characterId = r.ui16();
    op.depth = r.ui16();
    if (!r.ok())
        return false;
    frame_.ops.append(op);
    return true;
}
