/*
 * Plays a decoded movie in a widget. loadMovie decodes the data and applies the first frame; after
 * that the timer drives nextFrame, and showFrame brings the display list to the wanted frame.
 * Changes that affect the picture go through invalidate, and paintEvent then renders once into a
 * cached image that later paints reuse. The timer runs just while the widget is visible, playing
 * and holding a movie of more than one frame.
 */
#include "common/movie/ShockwaveFlash.h"

#include "common/movie/SwfDecoder.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The stage and its shapes are measured in twentieths of a pixel, so 10000 twips are 500 pixels.
constexpr double TwipsPerPixel = 20.0;
// Used when the header gives no positive rate; it makes 1000 / 12 = 83 ms a frame.
constexpr double DefaultFramesPerSecond = 12.0;

} // namespace

ShockwaveFlash::ShockwaveFlash(QWidget *parent) : QWidget(parent)
{
    // Qt need not erase the widget first, because paintEvent covers all of it with an opaque
    // image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ShockwaveFlash::nextFrame);

    menu_ = new QMenu(this);
    playAction_ = menu_->addAction(QStringLiteral("播放"));
    playAction_->setCheckable(true);
    // triggered carries the new checked state, which becomes the argument of setPlaying, and of
    // setLoop below.
    connect(playAction_, &QAction::triggered, this, &ShockwaveFlash::setPlaying);
    loopAction_ = menu_->addAction(QStringLiteral("循环"));
    loopAction_->setCheckable(true);
    connect(loopAction_, &QAction::triggered, this, &ShockwaveFlash::setLoop);
}

// Members go in reverse order of declaration, so renderer_ is destroyed while the movie it points
// to still exists.
ShockwaveFlash::~ShockwaveFlash() = default;

bool ShockwaveFlash::loadMovie(const QByteArray &swf)
{
    timer_.stop();
    // The renderer holds a bare pointer to the movie, so it lets go before movie_ is reset.
    renderer_.setMovie(nullptr);
    movie_.reset();
    displayList_.clear();
    frame_ = 0;

    SwfDecoder decoder;
    const bool ok = decoder.decode(swf);
    if (ok) {
        error_.clear();
        movie_ = std::make_unique<SwfMovie>(decoder.takeMovie());
        renderer_.setMovie(movie_.get());
        // first() needs a frame to exist; decode fails on a movie without one.
        displayList_.apply(movie_->frames.first());
        frame_ = 1;
        const double fps = movie_->header.framesPerSecond();
        timer_.setInterval(std::clamp(
            int(std::lround(1000.0 / (fps > 0 ? fps : DefaultFramesPerSecond))), 8, 256000));
    } else {
        error_ = decoder.errorString();
    }
    invalidate();
    // The interval is set by now, so playback starts here if playing_ is already on. After a
    // failed load movie_ is null and the timer stays stopped.
    updateTimer(isVisible());
    emit frameChanged(frame_);
    return ok;
}

QString ShockwaveFlash::errorString() const
{
    return error_;
}

int ShockwaveFlash::frameCount() const
{
    return movie_ ? movie_->frameCount() : 0;
}

void ShockwaveFlash::setPlaying(bool playing)
{
    playing_ = playing;
    updateTimer(isVisible());
}

void ShockwaveFlash::setLoop(bool loop)
{
    loop_ = loop;
}

void ShockwaveFlash::setBackgroundColor(const QColor &color)
{
    if (color == background_)
        return;
    background_ = color;
    invalidate();
}

void ShockwaveFlash::setQuality(Quality quality)
{
    if (quality == quality_)
        return;
    quality_ = quality;
    invalidate();
}

void ShockwaveFlash::setScaleMode(ScaleMode mode)
{
    if (mode == scaleMode_)
        return;
    scaleMode_ = mode;
    invalidate();
}

void ShockwaveFlash::gotoFrame(int frame)
{
    if (!movie_)
        return;
    showFrame(std::clamp(frame, 1, movie_->frameCount()));
}

void ShockwaveFlash::nextFrame()
{
    if (!movie_)
        return;
    if (frame_ < movie_->frameCount()) {
        showFrame(frame_ + 1);
    } else if (loop_) {
        showFrame(1);
    } else {
        // The last frame stays on display. Playing again without looping ends here once more at
        // the next tick.
        setPlaying(false);
    }
}

// Brings the display list to a 1-based frame number. Callers make sure that movie_ is set and that
// the number is within the movie. Asking for the frame already shown does nothing and emits no
// signal.
void ShockwaveFlash::showFrame(int frame)
{
    if (frame == frame_)
        return;
    bool changed = false;
    if (frame > frame_) {
        // Frame numbers start at 1 and list indexes at 0: going from frame 3 to 5 applies
        // frames[3] and frames[4], the fourth and fifth frames. Skipped frames must be applied
        // too, since each holds just the changes from the one before.
        for (int i = frame_; i < frame; ++i)
            changed |= displayList_.apply(movie_->frames[i]);
    } else {
        // Going back builds the list afresh from the first frame.
        SwfDisplayList list = SwfDisplayList::atFrame(*movie_, frame);
        changed = list.objects() != displayList_.objects();
        displayList_ = std::move(list);
    }
    frame_ = frame;
    // A frame that changes nothing keeps the cached picture, but listeners still hear of the new
    // number.
    if (changed)
        invalidate();
    emit frameChanged(frame_);
}

void ShockwaveFlash::updateTimer(bool visible)
{
    // The clock rests while the widget is hidden; the movie goes on from where it stood.
    if (visible && playing_ && movie_ && movie_->frameCount() > 1) {
        // Starting an active QTimer would begin its interval again and delay the next frame.
        if (!timer_.isActive())
            timer_.start();
    } else {
        timer_.stop();
    }
}

void ShockwaveFlash::invalidate()
{
    pictureValid_ = false;
    update();
}

QTransform ShockwaveFlash::stageTransform(const SwfRect &stage, const QSizeF &view, ScaleMode mode)
{
    const double width = stage.width() / TwipsPerPixel;
    const double height = stage.height() / TwipsPerPixel;
    // An empty stage has no scale; the identity transform avoids dividing by zero.
    if (width <= 0 || height <= 0)
        return {};
    double sx = view.width() / width;
    double sy = view.height() / height;
    switch (mode) {
    case ScaleMode::ShowAll:
        sx = sy = std::min(sx, sy);
        break;
    case ScaleMode::NoBorder:
        sx = sy = std::max(sx, sy);
        break;
    case ScaleMode::ExactFit:
        break;
    case ScaleMode::NoScale:
        sx = sy = 1;
        break;
    }
    // QTransform puts each new step in front of the earlier ones, so a point first moves by the
    // stage's origin, then is scaled, then centred. For a stage of 10000 x 7280 twips (500 x 364
    // pixels) in a view of 1000 x 364, ShowAll picks scale 1 and a left margin of 250, so x =
    // 10000 lands on 750.
    QTransform transform;
    transform.translate((view.width() - width * sx) / 2, (view.height() - height * sy) / 2);
    transform.scale(sx / TwipsPerPixel, sy / TwipsPerPixel);
    transform.translate(-stage.xMin, -stage.yMin);
    return transform;
}

// In NoBorder and NoScale the result can reach beyond the widget.
QRectF ShockwaveFlash::stageRect() const
{
    if (!movie_)
        return {};
    const SwfRect &stage = movie_->header.frameSize;
    return stageTransform(stage, size(), scaleMode_)
        .mapRect(QRectF(stage.xMin, stage.yMin, stage.width(), stage.height()));
}

QSize ShockwaveFlash::sizeHint() const
{
    if (!movie_)
        return QWidget::sizeHint();
    const SwfRect &stage = movie_->header.frameSize;
    return QSize(int(std::lround(stage.width() / TwipsPerPixel)),
                 int(std::lround(stage.height() / TwipsPerPixel)));
}

void ShockwaveFlash::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // The picture is kept in device pixels: a widget of 500 x 364 at ratio 1.5 gets an image of
    // 750 x 546.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!pictureValid_ || picture_.size() != pixels) {
        if (picture_.size() != pixels)
            picture_ = QImage(pixels, QImage::Format_RGB32);
        // The painter would otherwise scale by the ratio itself, on top of the scaling already in
        // the transform below.
        picture_.setDevicePixelRatio(1);
        picture_.fill(background_);
        if (movie_) {
            QPainter painter(&picture_);
            renderer_.setAntialiased(quality_ != Quality::Low);
            // The left factor applies first: twips to widget coordinates, then those to device
            // pixels.
            const QTransform stage = stageTransform(movie_->header.frameSize, size(), scaleMode_) *
                                     QTransform::fromScale(ratio, ratio);
            renderer_.render(painter, displayList_, stage);
        }
        // With the ratio set back, drawImage lays the image over the widget at its logical size.
        picture_.setDevicePixelRatio(ratio);
        pictureValid_ = true;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void ShockwaveFlash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTimer(true);
}

void ShockwaveFlash::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateTimer(false);
}

void ShockwaveFlash::mousePressEvent(QMouseEvent *event)
{
    // Accepting the event keeps it from passing on to the parent widget; the handlers below do the
    // same.
    event->accept();
}

void ShockwaveFlash::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void ShockwaveFlash::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void ShockwaveFlash::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void ShockwaveFlash::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void ShockwaveFlash::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted before the check, so with the menu off the parent gets no request either.
    event->accept();
    if (!menuEnabled_)
        return;
    // The menu is brought up to date just before it opens. setChecked does not emit triggered, so
    // this does not call back into the player.
    playAction_->setChecked(playing_);
    playAction_->setEnabled(movie_ != nullptr);
    loopAction_->setChecked(loop_);
    menu_->popup(event->globalPos());
}
