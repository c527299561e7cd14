/*
 * Assembles the title movie in memory: characters are built first and stored under fixed ids, then
 * frames refer to them by id and depth. The first frame places everything; each later frame holds
 * a single operation that rescales the disc, so the rest stays as placed. Layout constants are in
 * pixels and are converted to twips on the way in. The embedded font and the text lines share one
 * string of distinct characters, whose order defines the glyph numbers.
 */
#include "tools/swfgen/TitleMovie.h"

#include "tools/swfgen/BevelLogo.h"
#include "tools/swfgen/OutlineShape.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int TwipsPerPixel = 20;
constexpr int StageWidth = 550;
constexpr int StageHeight = 400;
constexpr int FrameCount = 40;
constexpr int FramesPerSecond = 12;
constexpr QRgb MovieBackground = 0xFFFFFF;

constexpr QRgb StageColor = 0x000040;
// Left, top, width and height: it spans x from 1 to 550, so the leftmost pixel column shows the
// movie background.
constexpr QRectF StageRectangle{1, 0, 549, 400}; // pixels

constexpr double PulseRadius = 29.3;
constexpr QPointF PulseCentre{280.8, 210.6};
constexpr QRgb PulseInner = 0x000066;
constexpr QRgb PulseRim = 0x0B3493;
constexpr int PulsePeakFrame = 20;
// At its peak the disc's radius is 29.3 * 7.177, about 210 pixels.
constexpr double PulsePeakScale = 7.177;

// The lines of the title. The brush face's glyphs sit in an EM square whose top is the line's
// origin; its baseline lies 0.88 of the way down, as for ideographs.
struct TitleLine {
    const char *text;
    QPointF origin; // pixels
};
constexpr TitleLine TitleLines[] = {{"模拟考试", {19, 214}}, {"练习系统", {224, 293}}};
constexpr double TextHeight = 71; // pixels
constexpr double Baseline = 0.88;
constexpr QRgb TextColor = 0x0099FF;
constexpr int FontEmSize = 1024;

// The logo's shapes get ids counted up from ShadeId, so there is room for exactly three before
// FontId, which is 6. The text lines take 7 and 8.
enum CharacterId { StageId = 1, PulseId, ShadeId, LitId, FaceId, FontId, FirstLineId };
// Higher depths are drawn on top. The logo takes depths 3 to 5, so text starts at 6; a further
// logo layer would need TextDepth raised too.
enum Depth { StageDepth = 1, PulseDepth, LogoDepth, TextDepth = LogoDepth + 3 };

int twips(double pixels)
{
    // Rounds rather than truncates, so 280.8 * 20 gives 5616 even if the floating-point product
    // falls just short.
    return int(std::lround(pixels * TwipsPerPixel));
}

SwfShape stageShape()
{
    SwfShape shape;
    SwfFillStyle fill;
    fill.color = QColor::fromRgb(StageColor);
    shape.fillStyles.append(fill);
    const QRectF r = StageRectangle;
    shape.edges = OutlineShape::fromPolygon(
        QPolygonF{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, TwipsPerPixel, 1);
    shape.bounds = OutlineShape::bounds(shape.edges);
    return shape;
}

// A disc around the origin, of eight quadratic arcs, filled from its centre to its rim.
SwfShape pulseShape()
{
    SwfShape shape;
    SwfFillStyle fill;
    fill.kind = SwfFillStyle::Kind::RadialGradient;
    fill.typeCode = 0x12;
    const double radius = PulseRadius * TwipsPerPixel;
    // A SWF gradient is defined on a square reaching 16384 units either side of the origin.
    // Scaling by 586 / 16384 puts its last stop on the disc's rim.
    const double scale = radius / 16384.0;
    fill.matrix = QTransform::fromScale(scale, scale);
    fill.stops = {SwfGradientStop{0, QColor::fromRgb(PulseInner)},
                  SwfGradientStop{255, QColor::fromRgb(PulseRim)}};
    shape.fillStyles.append(fill);

    constexpr int Arcs = 8;
    const double step = 2 * std::numbers::pi / Arcs;
    // The tangents at an arc's two ends cross at this distance, 634.3 for a radius of 586. With
    // control points there, neighbouring arcs join without a corner, and an arc's middle lies
    // under 2 twips outside the true circle.
    const double reach = radius / std::cos(step / 2);
    QPainterPath path;
    path.moveTo(radius, 0);
    for (int i = 0; i < Arcs; ++i) {
        const double mid = (i + 0.5) * step;
        const double end = (i + 1) * step;
        path.quadTo(reach * std::cos(mid), reach * std::sin(mid), radius * std::cos(end),
                    radius * std::sin(end));
    }
    // The path is already in twips, hence scale 1. Its angles grow clockwise on a y-down stage,
    // which puts the fill, on the right of the edges, inside the disc.
    shape.edges = OutlineShape::fromPath(path, 1, 1);
    shape.bounds = OutlineShape::bounds(shape.edges);
    return shape;
}

SwfFont titleFont(const QRawFont &raw, const QList<quint32> &glyphIndexes, const QString &chars)
{
    SwfFont font;
    font.tagCode = SwfTag::DefineFont2;
    font.name = raw.familyName();
    font.wideCodes = true;
    font.languageCode = 4; // simplified Chinese
    const double scale = FontEmSize / raw.pixelSize();
    // Glyph i must be the outline of chars[i], since text records refer to glyphs by position in
    // chars. This relies on one glyph index per UTF-16 unit.
    for (int i = 0; i < glyphIndexes.size(); ++i) {
        SwfShape glyph;
        glyph.tagCode = 0;
        glyph.edges = OutlineShape::fromPath(raw.pathForGlyph(glyphIndexes[i]), scale, 1);
        font.glyphs.append(glyph);
        font.codes.append(chars.at(i).unicode());
    }
    return font;
}

SwfText titleLine(const QRawFont &raw, const QString &text, const QString &chars)
{
    const int height = twips(TextHeight);
    SwfTextRecord record;
    record.fontId = FontId;
    record.color = QColor::fromRgb(TextColor);
    record.height = height;
    // Glyph outlines are drawn from the baseline, so the record is moved down from the line's top:
    // 0.88 * 1420 twips, rounded to 1250.
    record.y = int(std::lround(Baseline * height));
    const QList<quint32> indexes = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
    for (int i = 0; i < text.size(); ++i) {
        // The font's advance is in pixels at its own size; dividing by that size gives a fraction
        // of the EM. A glyph one EM wide thus advances 1420 twips.
        const double advance = advances.value(i).x() / raw.pixelSize() * height;
        record.glyphs.append(
            SwfGlyphEntry{int(chars.indexOf(text.at(i))), int(std::lround(advance))});
    }
    SwfText line;
    line.tagCode = SwfTag::DefineText;
    int width = 0;
    // Sums the rounded advances, so the box is as wide as the glyphs as laid out.
    for (const SwfGlyphEntry &g : record.glyphs)
        width += g.advance;
    line.bounds = SwfRect{0, width, 0, height};
    line.records.append(record);
    return line;
}

SwfDisplayOp place(int depth, int id, std::optional<QTransform> matrix = std::nullopt)
{
    SwfDisplayOp op;
    op.depth = depth;
    op.characterId = id;
    op.matrix = matrix;
    return op;
}

QTransform pulseMatrix(int frame)
{
    const double s = TitleMovie::pulseScale(frame);
    // The disc is drawn around the origin, so it grows about its own centre before being shifted
    // to (5616, 4212) twips.
    return QTransform(s, 0, 0, s, twips(PulseCentre.x()), twips(PulseCentre.y()));
}

} // namespace

double TitleMovie::pulseScale(int frame)
{
    // Climbs in 19 equal steps from 1 at frame 1 to the peak at frame 20, then falls in 20 steps
    // back to 1 at frame 40, so a repeat starts at the size where it ended. Other frame numbers
    // are not clamped.
    if (frame <= PulsePeakFrame)
        return 1 + (PulsePeakScale - 1) * (frame - 1) / (PulsePeakFrame - 1);
    return PulsePeakScale -
           (PulsePeakScale - 1) * (frame - PulsePeakFrame) / (FrameCount - PulsePeakFrame);
}

SwfMovie TitleMovie::build(const QRawFont &raw)
{
    SwfMovie movie;
    movie.header.version = 6;
    movie.header.frameSize = SwfRect{0, StageWidth * TwipsPerPixel, 0, StageHeight * TwipsPerPixel};
    // The header holds the rate as 8.8 fixed point: 12 frames per second is stored as 3072.
    movie.header.frameRate = FramesPerSecond << 8;
    movie.header.frameCount = FrameCount;
    movie.backgroundColor = QColor::fromRgb(MovieBackground);

    movie.shapes.insert(StageId, stageShape());
    movie.shapes.insert(PulseId, pulseShape());
    const QList<SwfShape> logo = BevelLogo::shapes();
    for (int i = 0; i < logo.size(); ++i)
        movie.shapes.insert(ShadeId + i, logo[i]);

    // Only the glyphs the two lines use are embedded, each once.
    QString chars;
    for (const TitleLine &line : TitleLines) {
        for (const QChar c : QString::fromUtf8(line.text)) {
            if (!chars.contains(c))
                chars.append(c);
        }
    }
    // The font and both lines must be given the same finished chars; a character absent from it
    // would get glyph index -1.
    movie.fonts.insert(FontId, titleFont(raw, raw.glyphIndexesForString(chars), chars));
    for (int i = 0; i < int(std::size(TitleLines)); ++i)
        movie.texts.insert(FirstLineId + i,
                           titleLine(raw, QString::fromUtf8(TitleLines[i].text), chars));

    SwfFrame first;
    first.ops.append(place(StageDepth, StageId));
    first.ops.append(place(PulseDepth, PulseId, pulseMatrix(1)));
    for (int i = 0; i < logo.size(); ++i)
        first.ops.append(place(LogoDepth + i, ShadeId + i));
    for (int i = 0; i < int(std::size(TitleLines)); ++i) {
        const QPointF origin = TitleLines[i].origin;
        first.ops.append(place(TextDepth + i, FirstLineId + i,
                               QTransform::fromTranslate(twips(origin.x()), twips(origin.y()))));
    }
    movie.frames.append(first);
    // A move names only the depth and keeps the character already there, so the disc must have
    // been placed at PulseDepth in the first frame. These 39 frames and the first match the
    // header's count.
    for (int frame = 2; frame <= FrameCount; ++frame) {
        SwfDisplayOp move;
        move.depth = PulseDepth;
        move.move = true;
        move.matrix = pulseMatrix(frame);
        movie.frames.append(SwfFrame{{move}});
    }
    return movie;
}
