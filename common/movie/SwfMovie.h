#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QTransform>

#include <optional>

// The parts of an SWF movie that the player knows, as plain data. Lengths are in twips (1/20 of a
// pixel) unless a name says otherwise; glyph outlines are in units of the font's EM square.

namespace SwfTag {
enum Code : int {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    PlaceObject = 4,
    RemoveObject = 5,
    SetBackgroundColor = 9,
    DefineFont = 10,
    DefineText = 11,
    DefineShape2 = 22,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
    DefineText2 = 33,
    DefineFont2 = 48,
    DefineFont3 = 75,
};

// Which of the three shape tags a code is: 1, 2 or 3.
constexpr int shapeVersion(int code)
{
    return code == DefineShape3 ? 3 : code == DefineShape2 ? 2 : 1;
}
} // namespace SwfTag

struct SwfRect {
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;

    int width() const { return xMax - xMin; }
    int height() const { return yMax - yMin; }
    bool operator==(const SwfRect &) const = default;
};

// Multiplies each channel by mult / 256, then adds add (the format's 8.8 factors).
struct SwfColorTransform {
    int redMult = 256;
    int greenMult = 256;
    int blueMult = 256;
    int alphaMult = 256;
    int redAdd = 0;
    int greenAdd = 0;
    int blueAdd = 0;
    int alphaAdd = 0;

    bool isIdentity() const;
    QColor apply(const QColor &color) const;
    bool operator==(const SwfColorTransform &) const = default;
};

struct SwfGradientStop {
    int ratio = 0; // 0 .. 255 along the gradient
    QColor color;
    bool operator==(const SwfGradientStop &) const = default;
};

struct SwfFillStyle {
    enum class Kind { Solid, LinearGradient, RadialGradient, Bitmap };

    Kind kind = Kind::Solid;
    QColor color;                 // Solid
    QTransform matrix;            // gradients and bitmaps: from their own space to the shape's
    QList<SwfGradientStop> stops; // gradients
    int spreadMode = 0;           // gradients: 0 pad, 1 reflect, 2 repeat
    int bitmapId = 0;             // Bitmap; bitmaps are not drawn
    int typeCode = 0;             // the style's type byte as stored

    bool operator==(const SwfFillStyle &) const = default;
};

struct SwfLineStyle {
    int width = 0; // twips
    QColor color;
    bool operator==(const SwfLineStyle &) const = default;
};

// One straight or quadratic edge with the styles on its two sides. Style numbers count from 1
// into the shape's lists; 0 means none. fill0 lies on the left of the edge as it runs from
// `from` to `to` (y pointing down), fill1 on its right.
struct SwfEdge {
    QPoint from;
    QPoint control;
    QPoint to;
    bool curved = false;
    quint16 fill0 = 0;
    quint16 fill1 = 0;
    quint16 line = 0;
    bool operator==(const SwfEdge &) const = default;
};

struct SwfShape {
    int tagCode = SwfTag::DefineShape;
    SwfRect bounds;
    QList<SwfFillStyle> fillStyles;
    QList<SwfLineStyle> lineStyles;
    QList<SwfEdge> edges;
};

struct SwfFont {
    int tagCode = SwfTag::DefineFont2;
    QString name;
    bool bold = false;
    bool italic = false;
    bool smallText = false;
    bool ansi = false;
    bool shiftJis = false;
    bool wideCodes = true;
    int languageCode = 0;
    QList<SwfShape> glyphs; // filled with fill style 1 (the text's colour)
    QList<quint16> codes;   // character code of each glyph
    bool hasLayout = false;
    int ascent = 0;
    int descent = 0;
    int leading = 0;
    QList<int> advances;

    // The size of the EM square the outlines are drawn in.
    int emSize() const { return tagCode == SwfTag::DefineFont3 ? 20480 : 1024; }
};

struct SwfGlyphEntry {
    int index = 0;   // into the font's glyphs
    int advance = 0; // twips to the next glyph
    bool operator==(const SwfGlyphEntry &) const = default;
};

// A run of glyphs with its style resolved: the format lets a record inherit font, colour and
// position from the records before it; here each record carries them.
struct SwfTextRecord {
    int fontId = 0;
    QColor color;
    int height = 0; // twips: the EM square's size
    int x = 0;      // twips: the first glyph's origin, in the text's own space
    int y = 0;
    QList<SwfGlyphEntry> glyphs;
};

struct SwfText {
    int tagCode = SwfTag::DefineText;
    SwfRect bounds;
    QTransform matrix;
    QList<SwfTextRecord> records;
};

// One display-list change of a frame: a place (new, replacing or moving) or a removal at a depth.
struct SwfDisplayOp {
    enum class Kind { Place, Remove };

    Kind kind = Kind::Place;
    int tagCode = SwfTag::PlaceObject2;
    int depth = 0;
    bool move = false; // PlaceObject2: modifies what stands at the depth
    std::optional<int> characterId;
    std::optional<QTransform> matrix;
    std::optional<SwfColorTransform> colorTransform;
    std::optional<int> ratio;
    std::optional<QString> name;
    std::optional<int> clipDepth;
};

struct SwfFrame {
    QList<SwfDisplayOp> ops;
};

struct SwfHeader {
    int version = 6;
    quint32 fileLength = 0;
    SwfRect frameSize;
    int frameRate = 12 << 8; // 8.8 frames a second
    int frameCount = 0;

    double framesPerSecond() const { return frameRate / 256.0; }
};

class SwfMovie {
public:
    enum class CharacterKind { None, Shape, Font, Text };

    SwfHeader header;
    std::optional<QColor> backgroundColor;
    QMap<int, SwfShape> shapes;
    QMap<int, SwfFont> fonts;
    QMap<int, SwfText> texts;
    QList<SwfFrame> frames;

    CharacterKind kindOf(int characterId) const;
    bool isDefined(int characterId) const { return kindOf(characterId) != CharacterKind::None; }
    int frameCount() const { return int(frames.size()); }
};
