#pragma once

#include "common/movie/SwfDisplayList.h"
#include "common/movie/SwfMovie.h"

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainterPath>
#include <QPen>

#include <functional>

class QPainter;

// Draws display lists of one movie with QPainter. The outlines of shapes and texts are built
// once, on first use, and kept; so are, for each depth, the outlines as last placed on the
// device, flattened to polygons, so that a still object costs only its filling.
class SwfRenderer {
public:
    // Path elements one frame may draw; what comes after is left out, so that no movie, however
    // built, can make a frame take unbounded time.
    static constexpr qsizetype ElementBudget = 4'000'000;

    explicit SwfRenderer(const SwfMovie *movie = nullptr);

    // The movie must outlive the renderer or the next setMovie().
    void setMovie(const SwfMovie *movie);
    const SwfMovie *movie() const { return movie_; }
    void setAntialiased(bool antialiased) { antialiased_ = antialiased; }
    bool isAntialiased() const { return antialiased_; }

    // Draws the objects of the list, clipped to the stage; `stage` maps stage twips to the
    // painter's coordinates. Leaves the background alone.
    void render(QPainter &painter, const SwfDisplayList &list, const QTransform &stage);
    // Frame `frame` (1-based) drawn onto `background` in a new image.
    QImage renderFrame(int frame, const QSize &size, const QColor &background,
                       const QTransform &stage);

    // The filled areas of a shape's edges by fill style, as closed paths with the winding rule.
    static QMap<int, QPainterPath> fillPaths(const QList<SwfEdge> &edges);
    // The stroked runs of a shape's edges by line style.
    static QMap<int, QPainterPath> linePaths(const QList<SwfEdge> &edges);

private:
    struct CachedShape {
        QMap<int, QPainterPath> fills;
        QMap<int, QPainterPath> lines;
    };
    struct TextRun {
        QPainterPath path;
        QColor color;
    };
    struct CachedText {
        QList<TextRun> runs;
    };
    // One fill or stroke of an object, ready to draw with `transform` as the world transform.
    struct DevicePart {
        QPainterPath path;
        QTransform transform;
        QBrush brush;
        QPen pen;
        bool stroke = false;
        bool flattened = false; // path already on the device, as polygons
    };
    struct DeviceObject {
        int characterId = -1;
        QTransform toDevice;
        SwfColorTransform colorTransform;
        QList<DevicePart> parts;
    };

    const CachedShape &shape(int id);
    const CachedText &text(int id);
    const QPainterPath &glyph(int fontId, int index);
    // A character's filled area, as a mask.
    const QPainterPath &outline(int id);

    // The brush of a fill style whose shape is drawn through `placement`.
    static QBrush brush(const SwfFillStyle &style, const SwfColorTransform &cx,
                        const QTransform &placement = {});
    void addFill(QList<DevicePart> &parts, const QPainterPath &path, const QTransform &toDevice,
                 const std::function<QBrush(const QTransform &)> &brushFor);
    DeviceObject placed(const SwfDisplayObject &object, const QTransform &toDevice);
    void forget(const DeviceObject &object);
    bool spend(const QPainterPath &path);
    void draw(QPainter &painter, int depth, const SwfDisplayObject &object,
              const QTransform &toDevice);

    const SwfMovie *movie_ = nullptr;
    bool antialiased_ = true;
    qsizetype budget_ = 0;
    QHash<int, CachedShape> shapes_;
    QHash<int, CachedText> texts_;
    QHash<qint64, QPainterPath> glyphs_;
    QHash<int, QPainterPath> outlines_;
    QHash<int, DeviceObject> placed_; // by depth
    qsizetype flattened_ = 0;         // path elements kept flattened in placed_
};
