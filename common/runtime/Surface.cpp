/*
 * Draws into an image as large as the area inside the border, and paintEvent copies that image to
 * the screen. A drawing call brings the image to the current size with fitImage, turns user
 * coordinates into pixel indexes, draws, and reports the touched rectangle through changed.
 * ownDirty_ collects these rectangles until the next paint, so that paintEvent can tell the
 * surface's own updates from areas the desktop uncovered. Without persistence the uncovered areas
 * are erased from the image before it is shown.
 */
#include "Surface.h"

#include "Runtime.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Far beyond any surface, and still safe to turn into pixel integers.
constexpr double PixelLimit = 1.0e6;

// Clamping comes first because converting a double beyond the range of int is undefined. Rounding
// down keeps -0.5 outside as pixel -1, where a plain cast would move it to pixel 0.
int clampToPixels(double v)
{
    return int(std::floor(std::clamp(v, -PixelLimit, PixelLimit)));
}

// The pixel of a position along an inner extent. The far edge itself (the second corner of a
// scale) falls on the last pixel, as the near edge falls on the first.
int pixelIndex(double v, int extent)
{
    // Absorbs rounding in the scale division. With an extent of 100, the value 100.0 gives pixel
    // 99, while 100.5 gives 100 and lies outside.
    constexpr double EdgeTolerance = 1.0e-6;
    if (extent > 0 && v >= extent && v <= extent + EdgeTolerance)
        return extent - 1;
    return clampToPixels(v);
}

// Draws two nested one-pixel rings. Where lines share a corner the later one wins, so the light
// colours take the top right and bottom left corners.
void drawSunkenBorder(QPainter &p, const QRect &r)
{
    const QColor shadow = toQColor(SystemColor(16));
    const QColor dark = toQColor(SystemColor(21));
    const QColor light = toQColor(SystemColor(22));
    const QColor highlight = toQColor(SystemColor(20));
    p.setPen(shadow);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(highlight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QRect in = r.adjusted(1, 1, -1, -1);
    p.setPen(dark);
    p.drawLine(in.topLeft(), in.topRight());
    p.drawLine(in.topLeft(), in.bottomLeft());
    p.setPen(light);
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
}

} // namespace

Surface::Surface(QWidget *parent) : QWidget(parent)
{
    // Qt then skips clearing the background before a paint, so what shows is what paintEvent
    // draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::setPersistent(bool persistent)
{
    persistent_ = persistent;
}

void Surface::setBackColor(Color c)
{
    backColor_ = c;
    erase(image_.rect()); // a new background colour clears the surface, as Cls does
    printed_.clear();
}

void Surface::setBorderWidth(int pixels)
{
    border_ = pixels;
    if (container_)
        container_->setGeometry(rect().adjusted(border_, border_, -border_, -border_));
    update();
}

void Surface::setPicture(const QImage &picture)
{
    // The same pixel format as image_. The erase that follows rebuilds the surface from the new
    // picture, and earlier drawing is lost.
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    erase(image_.rect());
}

QSize Surface::innerSize() const
{
    return QSize(std::max(0, width() - 2 * border_), std::max(0, height() - 2 * border_));
}

QWidget *Surface::controlParent()
{
    if (border_ == 0)
        return this;
    if (!container_) {
        // Created on the first request and owned by this widget. setBorderWidth and resizeEvent
        // keep its geometry in step with the inner area.
        container_ = new QWidget(this);
        container_->setGeometry(rect().adjusted(border_, border_, -border_, -border_));
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        container_->show();
    }
    return container_;
}

double Surface::scaleLeft() const
{
    return customScale_ ? left_ : 0.0;
}
double Surface::scaleTop() const
{
    return customScale_ ? top_ : 0.0;
}
double Surface::scaleWidth() const
{
    // Without a custom scale the user unit is the twip: 100 inner pixels are 1500 units wide.
    return customScale_ ? width_ : double(toTwips(innerSize().width()));
}
double Surface::scaleHeight() const
{
    return customScale_ ? height_ : double(toTwips(innerSize().height()));
}

// A negative scale extent flips the axis. After Scale(0, 10, 100, 0) on an inner height of 200
// pixels, top is 10 and height is -10, so y = 2.5 lands at (2.5 - 10) / -10 * 200 = 150. The zero
// tests cover an empty inner area in the default scale, which would otherwise divide by zero.
QPointF Surface::toPixel(double x, double y) const
{
    const QSize inner = innerSize();
    const double w = scaleWidth();
    const double h = scaleHeight();
    return QPointF(w == 0 ? 0 : (x - scaleLeft()) / w * inner.width(),
                   h == 0 ? 0 : (y - scaleTop()) / h * inner.height());
}

QPoint Surface::toPixelIndex(double x, double y) const
{
    const QPointF p = toPixel(x, y);
    const QSize inner = innerSize();
    return QPoint(pixelIndex(p.x(), inner.width()), pixelIndex(p.y(), inner.height()));
}

double Surface::heightToUser(int pixels) const
{
    const int inner = innerSize().height();
    // The sign follows the scale: 12 pixels of 200 with a scale height of -10 give -0.6, which
    // still moves the print position down the screen.
    return inner == 0 ? toTwips(pixels) : pixels * scaleHeight() / inner;
}

QRect Surface::eraseImage(const QRect &innerRect)
{
    fitImage();
    // Limited to the image, so callers may pass rectangles that reach beyond it and must expect an
    // empty result.
    const QRect r = innerRect & image_.rect();
    if (r.isEmpty())
        return r;
    QPainter p(&image_);
    p.fillRect(r, toQColor(backColor_));
    if (!picture_.isNull())
        p.drawImage(r.topLeft(), picture_, r);
    return r;
}

void Surface::erase(const QRect &innerRect)
{
    const QRect r = eraseImage(innerRect);
    if (!r.isEmpty())
        changed(r);
}

void Surface::changed(const QRect &innerRect)
{
    ownDirty_ |= innerRect;
    // The image starts inside the border, so the rectangle is shifted by the border width to
    // widget coordinates.
    update(ownDirty_.translated(border_, border_));
}

bool Surface::shown() const
{
    return isVisible() && !window()->isMinimized();
}

void Surface::Cls()
{
    erase(image_.rect());
    printed_.clear();
    currentX_ = scaleLeft();
    currentY_ = scaleTop();
}

void Surface::Print(const QString &text)
{
    fitImage();
    const QFont font = toQFont(font_);
    const QFontMetrics metrics(font);
    if (!text.isEmpty() && !image_.isNull()) {
        const QPoint at = toPixelIndex(currentX_, currentY_);
        QPainter p(&image_);
        p.setFont(font);
        p.setPen(toQColor(foreColor_));
        // drawText places the baseline, so the ascent is added to put the top of the text at the
        // print position.
        p.drawText(at + QPoint(0, metrics.ascent()), text);
        p.end();
        changed(QRect(at, QSize(metrics.horizontalAdvance(text) + 2, metrics.height())));
    }
    // The line is recorded and the position advances even when there was no image to draw on.
    printed_.append(text);
    currentX_ = scaleLeft();
    currentY_ += heightToUser(metrics.height());
}

void Surface::Scale(double x1, double y1, double x2, double y2)
{
    // The finite tests also catch NaN, which compares unequal to zero. The old scale is still in
    // place when the error is raised.
    if (x2 - x1 == 0 || y2 - y1 == 0 || !std::isfinite(x2 - x1) || !std::isfinite(y2 - y1))
        RuntimeError(Error::InvalidCall);
    customScale_ = true;
    left_ = x1;
    top_ = y1;
    width_ = x2 - x1;
    height_ = y2 - y1;
}

void Surface::Line(double x1, double y1, double x2, double y2, std::optional<Color> color)
{
    fitImage();
    // The current position moves to the end point even if nothing can be drawn.
    currentX_ = x2;
    currentY_ = y2;
    if (image_.isNull())
        return;
    const QPoint a = toPixelIndex(x1, y1);
    const QPoint b = toPixelIndex(x2, y2);
    QPainter p(&image_);
    // A pen of width 0 draws one pixel wide whatever the transformation.
    p.setPen(QPen(toQColor(color.value_or(foreColor_)), 0));
    p.drawLine(a, b);
    p.end();
    // A line running left or up gives a rectangle of negative size, so it is normalized before it
    // is reported.
    changed(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
}

void Surface::PSet(double x, double y, std::optional<Color> color)
{
    fitImage();
    currentX_ = x;
    currentY_ = y;
    const QPoint at = toPixelIndex(x, y);
    if (!image_.rect().contains(at))
        return;
    image_.setPixel(at, toQColor(color.value_or(foreColor_)).rgb());
    changed(QRect(at, QSize(1, 1)));
}

Color Surface::Point(double x, double y) const
{
    fitImage();
    const QPoint at = toPixelIndex(x, y);
    if (!shown() || !image_.rect().contains(at))
        return -1;
    return fromQColor(QColor(image_.pixel(at)));
}

void Surface::paintEvent(QPaintEvent *event)
{
    fitImage();
    const QRect inner(QPoint(border_, border_), innerSize());
    if (!persistent_) {
        // What the desktop asks us to repaint, beyond what we drew ourselves, was covered or
        // hidden: without a kept copy it comes back blank.
        const QRegion lost = (event->region() & inner) - ownDirty_.translated(border_, border_);
        // eraseImage rather than erase: this area is being painted right now, and changed would
        // request yet another paint.
        for (const QRect &r : lost)
            eraseImage(r.translated(-border_, -border_));
    }
    // Cleared once the pending drawing is accounted for; a rectangle left here would shield its
    // area from the next uncovering.
    ownDirty_ = QRect();
    QPainter p(this);
    p.drawImage(inner.topLeft(), image_);
    if (border_ >= 2)
        drawSunkenBorder(p, rect());
}

void Surface::resizeEvent(QResizeEvent *)
{
    fitImage();
    if (container_)
        container_->setGeometry(rect().adjusted(border_, border_, -border_, -border_));
}

// The image follows the widget's size at once, also before the widget is first shown.
void Surface::fitImage() const
{
    const QSize inner = innerSize();
    if (image_.size() == inner)
        return;
    // The old image goes on top at the same origin, so growing adds strips of background and
    // picture, and shrinking cuts off the right and bottom. An inner area without width or height
    // gives a null image, which the drawing methods have to tolerate.
    QImage next(inner, QImage::Format_RGB32);
    next.fill(toQColor(backColor_));
    if (!picture_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, picture_);
    }
    if (!image_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void Surface::hideEvent(QHideEvent *)
{
    if (!persistent_) {
        erase(image_.rect());
        // The erase has just marked the whole image as the surface's own drawing; dropping that
        // mark makes the next showing count as uncovered.
        ownDirty_ = QRect();
    }
}

} // namespace rt
