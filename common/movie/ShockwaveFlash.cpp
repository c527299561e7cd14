#include "common/movie/ShockwaveFlash.h"

#include "common/movie/SwfDecoder.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerPixel = 20.0;
constexpr double DefaultFramesPerSecond = 12.0;

} // namespace

ShockwaveFlash::ShockwaveFlash(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ShockwaveFlash::nextFrame);

    m_menu = new QMenu(this);
    m_playAction = m_menu->addAction(QStringLiteral("播放"));
    m_playAction->setCheckable(true);
    connect(m_playAction, &QAction::triggered, this, &ShockwaveFlash::setPlaying);
    m_loopAction = m_menu->addAction(QStringLiteral("循环"));
    m_loopAction->setCheckable(true);
    connect(m_loopAction, &QAction::triggered, this, &ShockwaveFlash::setLoop);
}

ShockwaveFlash::~ShockwaveFlash() = default;

bool ShockwaveFlash::loadMovie(const QByteArray &swf)
{
    m_timer.stop();
    m_renderer.setMovie(nullptr);
    m_movie.reset();
    m_displayList.clear();
    m_frame = 0;

    SwfDecoder decoder;
    const bool ok = decoder.decode(swf);
    if (ok) {
        m_error.clear();
        m_movie = std::make_unique<SwfMovie>(decoder.takeMovie());
        m_renderer.setMovie(m_movie.get());
        m_displayList.apply(m_movie->frames.first());
        m_frame = 1;
        const double fps = m_movie->header.framesPerSecond();
        m_timer.setInterval(std::clamp(
            int(std::lround(1000.0 / (fps > 0 ? fps : DefaultFramesPerSecond))), 8, 256000));
    } else {
        m_error = decoder.errorString();
    }
    invalidate();
    updateTimer(isVisible());
    emit frameChanged(m_frame);
    return ok;
}

QString ShockwaveFlash::errorString() const
{
    return m_error;
}

int ShockwaveFlash::frameCount() const
{
    return m_movie ? m_movie->frameCount() : 0;
}

void ShockwaveFlash::setPlaying(bool playing)
{
    m_playing = playing;
    updateTimer(isVisible());
}

void ShockwaveFlash::setLoop(bool loop)
{
    m_loop = loop;
}

void ShockwaveFlash::setBackgroundColor(const QColor &color)
{
    if (color == m_background)
        return;
    m_background = color;
    invalidate();
}

void ShockwaveFlash::setQuality(Quality quality)
{
    if (quality == m_quality)
        return;
    m_quality = quality;
    invalidate();
}

void ShockwaveFlash::setScaleMode(ScaleMode mode)
{
    if (mode == m_scaleMode)
        return;
    m_scaleMode = mode;
    invalidate();
}

void ShockwaveFlash::gotoFrame(int frame)
{
    if (!m_movie)
        return;
    showFrame(std::clamp(frame, 1, m_movie->frameCount()));
}

void ShockwaveFlash::nextFrame()
{
    if (!m_movie)
        return;
    if (m_frame < m_movie->frameCount()) {
        showFrame(m_frame + 1);
    } else if (m_loop) {
        showFrame(1);
    } else {
        setPlaying(false);
    }
}

void ShockwaveFlash::showFrame(int frame)
{
    if (frame == m_frame)
        return;
    bool changed = false;
    if (frame > m_frame) {
        for (int i = m_frame; i < frame; ++i)
            changed |= m_displayList.apply(m_movie->frames[i]);
    } else {
        // Going back builds the list afresh from the first frame.
        SwfDisplayList list = SwfDisplayList::atFrame(*m_movie, frame);
        changed = list.objects() != m_displayList.objects();
        m_displayList = std::move(list);
    }
    m_frame = frame;
    if (changed)
        invalidate();
    emit frameChanged(m_frame);
}

void ShockwaveFlash::updateTimer(bool visible)
{
    // The clock rests while the widget is hidden; the movie goes on from where it stood.
    if (visible && m_playing && m_movie && m_movie->frameCount() > 1) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
    }
}

void ShockwaveFlash::invalidate()
{
    m_pictureValid = false;
    update();
}

QTransform ShockwaveFlash::stageTransform(const SwfRect &stage, const QSizeF &view, ScaleMode mode)
{
    const double width = stage.width() / TwipsPerPixel;
    const double height = stage.height() / TwipsPerPixel;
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
    QTransform transform;
    transform.translate((view.width() - width * sx) / 2, (view.height() - height * sy) / 2);
    transform.scale(sx / TwipsPerPixel, sy / TwipsPerPixel);
    transform.translate(-stage.xMin, -stage.yMin);
    return transform;
}

QRectF ShockwaveFlash::stageRect() const
{
    if (!m_movie)
        return {};
    const SwfRect &stage = m_movie->header.frameSize;
    return stageTransform(stage, size(), m_scaleMode)
        .mapRect(QRectF(stage.xMin, stage.yMin, stage.width(), stage.height()));
}

QSize ShockwaveFlash::sizeHint() const
{
    if (!m_movie)
        return QWidget::sizeHint();
    const SwfRect &stage = m_movie->header.frameSize;
    return QSize(int(std::lround(stage.width() / TwipsPerPixel)),
                 int(std::lround(stage.height() / TwipsPerPixel)));
}

void ShockwaveFlash::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!m_pictureValid || m_picture.size() != pixels) {
        if (m_picture.size() != pixels)
            m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(1);
        m_picture.fill(m_background);
        if (m_movie) {
            QPainter painter(&m_picture);
            m_renderer.setAntialiased(m_quality != Quality::Low);
            const QTransform stage =
                stageTransform(m_movie->header.frameSize, size(), m_scaleMode) *
                QTransform::fromScale(ratio, ratio);
            m_renderer.render(painter, m_displayList, stage);
        }
        m_picture.setDevicePixelRatio(ratio);
        m_pictureValid = true;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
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
    event->accept();
    if (!m_menuEnabled)
        return;
    m_playAction->setChecked(m_playing);
    m_playAction->setEnabled(m_movie != nullptr);
    m_loopAction->setChecked(m_loop);
    m_menu->popup(event->globalPos());
}
