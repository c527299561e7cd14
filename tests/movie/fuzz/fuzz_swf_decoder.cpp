// Feeds any bytes to the decoder; a movie that decodes is drawn on a small image: its first two
// frames and its last.

#include "common/movie/SwfDecoder.h"
#include "common/movie/SwfRenderer.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    SwfDecoder decoder;
    if (!decoder.decode(bytes)) {
        if (decoder.errorString().isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    const SwfMovie &movie = decoder.movie();
    const SwfRect &stage = movie.header.frameSize;
    QTransform fit = QTransform::fromTranslate(-stage.xMin, -stage.yMin);
    fit *= QTransform::fromScale(64.0 / stage.width(), 48.0 / stage.height());
    SwfRenderer renderer(&movie);
    QImage image(64, 48, QImage::Format_RGB32);
    for (int frame : {1, 2, movie.frameCount()}) {
        image.fill(Qt::black);
        QPainter painter(&image);
        renderer.render(painter, SwfDisplayList::atFrame(movie, frame), fit);
    }
    return 0;
}
