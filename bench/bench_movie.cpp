// The title movie's costs: decoding the embedded file, and drawing a frame at the size the start
// window shows it (500 x 364 pixels), which has to fit well inside the 83 ms a frame lasts.

#include "common/movie/ShockwaveFlash.h"
#include "common/movie/SwfDecoder.h"
#include "common/movie/SwfRenderer.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QSize FrameSize(500, 364);
constexpr int PeakFrame = 20; // the disc at its largest

QByteArray titleMovie()
{
    QFile file(QStringLiteral(":/tit.swf"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

SwfMovie decodedTitleMovie()
{
    SwfDecoder decoder;
    decoder.decode(titleMovie());
    return decoder.takeMovie();
}

QTransform fit(const SwfMovie &movie)
{
    return ShockwaveFlash::stageTransform(movie.header.frameSize, FrameSize,
                                          ShockwaveFlash::ScaleMode::ShowAll);
}

void decode(benchmark::State &state)
{
    const QByteArray swf = titleMovie();
    for (auto _ : state) {
        SwfDecoder decoder;
        benchmark::DoNotOptimize(decoder.decode(swf));
    }
    state.SetBytesProcessed(state.iterations() * swf.size());
}
BENCHMARK(decode);

// One frame drawn again, with the outlines already built: the cost of each frame while playing.
void renderFrame(benchmark::State &state)
{
    const SwfMovie movie = decodedTitleMovie();
    SwfRenderer renderer(&movie);
    const SwfDisplayList list = SwfDisplayList::atFrame(movie, int(state.range(0)));
    QImage image(FrameSize, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(0x00, 0x00, 0x41));
        QPainter painter(&image);
        renderer.render(painter, list, fit(movie));
    }
}
BENCHMARK(renderFrame)->Arg(1)->Arg(PeakFrame)->Unit(benchmark::kMillisecond);

// The first frame after loading, outlines built from the decoded edges included.
void renderFirstFrame(benchmark::State &state)
{
    const SwfMovie movie = decodedTitleMovie();
    const SwfDisplayList list = SwfDisplayList::atFrame(movie, 1);
    QImage image(FrameSize, QImage::Format_RGB32);
    for (auto _ : state) {
        SwfRenderer renderer(&movie);
        image.fill(QColor(0x00, 0x00, 0x41));
        QPainter painter(&image);
        renderer.render(painter, list, fit(movie));
    }
}
BENCHMARK(renderFirstFrame)->Unit(benchmark::kMillisecond);

// A whole pass of the loop, frame after frame; the time per frame is the mean.
void playOnePass(benchmark::State &state)
{
    const SwfMovie movie = decodedTitleMovie();
    SwfRenderer renderer(&movie);
    QImage image(FrameSize, QImage::Format_RGB32);
    for (auto _ : state) {
        SwfDisplayList list;
        for (const SwfFrame &frame : movie.frames) {
            list.apply(frame);
            image.fill(QColor(0x00, 0x00, 0x41));
            QPainter painter(&image);
            renderer.render(painter, list, fit(movie));
        }
    }
    state.SetItemsProcessed(state.iterations() * movie.frameCount());
}
BENCHMARK(playOnePass)->Unit(benchmark::kMillisecond);

} // namespace
