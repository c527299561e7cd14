#pragma once

#include "common/movie/SwfMovie.h"

#include <QByteArray>
#include <QList>
#include <QPolygon>

// Small movies and file surgery for the player's tests.
class TestMovies {
public:
    struct TagSpan {
        int code;
        qsizetype offset;     // of the tag header
        qsizetype bodyOffset; // of the body
        qsizetype length;     // of the body
    };

    static QByteArray embedded(); // the program's title movie
    // A stage of `width` x `height` pixels, version `version`, with `frames` empty frames.
    static SwfMovie blank(int width = 100, int height = 100, int frames = 1, int version = 6);
    // A shape of one solid fill over closed polygons given in pixels; with `reversed` the
    // polygons run the other way and carry the fill as fill0.
    static SwfShape solidShape(const QList<QPolygon> &polygons, const QColor &color,
                               bool reversed = false);
    // The edges of a closed polygon given in pixels, as it runs.
    static QList<SwfEdge> edges(const QPolygon &polygon, quint16 fill0, quint16 fill1);
    static SwfDisplayOp place(int depth, int id, const QTransform &matrix = {});

    // The tags of a file in order, End included.
    static QList<TagSpan> tags(const QByteArray &swf);
    static TagSpan firstTag(const QByteArray &swf, int code);
    // Puts raw tags in front of the End tag and mends the header's length.
    static QByteArray insertBeforeEnd(const QByteArray &swf, const QByteArray &rawTags);
    // Writes the actual size into the header's length field.
    static QByteArray withLength(QByteArray swf);
    // Replaces the body of `span` (in the long tag form) and mends the header's length.
    static QByteArray replaceBody(const QByteArray &swf, const TagSpan &span,
                                  const QByteArray &body);
};
