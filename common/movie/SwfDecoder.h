#pragma once

#include "common/movie/SwfBitReader.h"
#include "common/movie/SwfMovie.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Turns the bytes of an uncompressed SWF file into a SwfMovie: header, shapes with solid and
// gradient fills, fonts and static text, and each frame's display-list changes. Tags it does not
// know are skipped. Any input gives either a movie or an error that says what is wrong and where;
// the work and memory it takes stay in proportion to the input's size (a decoded movie takes at
// most some 30 times the bytes of its file), and files over MaxFileSize are refused.
class SwfDecoder {
public:
    static constexpr qsizetype MaxFileSize = 1024 * 1024;

    bool decode(const QByteArray &data);

    const SwfMovie &movie() const { return movie_; }
    SwfMovie takeMovie() { return std::move(movie_); }
    QString errorString() const { return error_; }
    // The codes of the tags that were skipped as unknown, in file order.
    QList<int> skippedTags() const { return skipped_; }

    static QString tagName(int code);

private:
    bool decodeTag(int code, SwfBitReader &body);
    bool readDefineShape(int code, SwfBitReader &r);
    bool readDefineFont(SwfBitReader &r);
    bool readDefineFont2(int code, SwfBitReader &r);
    bool readDefineText(int code, SwfBitReader &r);
    bool readPlaceObject(SwfBitReader &r);
    bool readPlaceObject2(SwfBitReader &r);
    bool readRemoveObject(int code, SwfBitReader &r);

    bool readFillStyles(SwfBitReader &r, int shapeVersion, QList<SwfFillStyle> &styles);
    bool readLineStyles(SwfBitReader &r, int shapeVersion, QList<SwfLineStyle> &styles);
    // Reads shape records up to the end record. shapeVersion is 1 to 3 for the DefineShape tags
    // and 0 for a font's glyph, whose only fill is number 1 and which brings no styles.
    bool readShapeRecords(SwfBitReader &r, int shapeVersion, SwfShape &shape);
    bool readGlyph(SwfBitReader &r, SwfShape &glyph);
    bool claimId(int id);

    static SwfRect readRect(SwfBitReader &r);
    static QTransform readMatrix(SwfBitReader &r);
    static QColor readRgb(SwfBitReader &r);
    static QColor readRgba(SwfBitReader &r);
    static SwfColorTransform readColorTransform(SwfBitReader &r, bool withAlpha);

    bool problem(const QString &what);

    SwfMovie movie_;
    SwfFrame frame_; // the display-list changes gathered for the next ShowFrame
    QString error_;
    QString problem_;
    QList<int> skipped_;
};
