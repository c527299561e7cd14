#pragma once

#include "Color.h"
#include "Fonts.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace rt {

// A drawing surface: the face of a window or of a picture box. It prints lines of text at its
// print position, draws lines and points in user coordinates, and reads points back.
//
// With persistent drawing the drawing lives in the surface's image and survives hiding and
// covering; without it, whatever the desktop asks to repaint comes back blank, as on a screen
// that keeps no copy.
class Surface : public QWidget {
public:
    explicit Surface(QWidget *parent = nullptr);

    void setPersistent(bool persistent);
    bool persistent() const { return persistent_; }
    void setBackColor(Color c);
    Color backColor() const { return backColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color foreColor() const { return foreColor_; }
    void setSurfaceFont(const Font &font) { font_ = font; }
    const Font &surfaceFont() const { return font_; }
    void setFontSize(double points) { font_.points = points; }
    // A sunken border this many pixels wide, drawn outside the inner area.
    void setBorderWidth(int pixels);
    int borderWidth() const { return border_; }
    // A picture under the drawing; Cls uncovers it again.
    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

    // Erases the drawing and puts the print position at the top left.
    void Cls();
    // Prints a line at the print position, then moves the position to the start of the next
    // line; an empty text prints an empty line.
    void Print(const QString &text = QString());
    // User coordinates: the top-left corner of the inner area becomes (x1, y1) and the
    // bottom-right corner (x2, y2). A scale without width or height is a run-time error.
    void Scale(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void PSet(double x, double y, std::optional<Color> color = {});
    // The colour the surface shows at (x, y); -1 outside the inner area or while it is hidden.
    Color Point(double x, double y) const;

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;

    // Where controls placed inside this surface live: the inner area, clipped by the border.
    QWidget *controlParent();

    // What the surface shows: the lines printed since the last Cls, in order ("" for an empty
    // print), and its inner area as an image.
    const QStringList &printedLines() const { return printed_; }
    const QImage &image() const
    {
        fitImage();
        return image_;
    }
    QSize innerSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointF toPixel(double x, double y) const;
    QPoint toPixelIndex(double x, double y) const;
    double heightToUser(int pixels) const;
    void fitImage() const;
    QRect eraseImage(const QRect &innerRect);
    void erase(const QRect &innerRect);
    void changed(const QRect &innerRect);
    bool shown() const;

    mutable QImage image_;
    QImage picture_;
    QStringList printed_;
    QRect ownDirty_;
    QWidget *container_ = nullptr;
    Font font_;
    Color backColor_ = sys::ButtonFace;
    Color foreColor_ = sys::ButtonText;
    int border_ = 0;
    bool persistent_ = false;
    bool customScale_ = false;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    double currentX_ = 0, currentY_ = 0;
};

} // namespace rt
