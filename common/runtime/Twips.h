#pragma once

#include <QPoint>
#include <QRect>

namespace rt {

// Window and control geometry is kept in twips throughout the program; this is the one place
// where it meets pixels.
inline constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect toPixels(const TwipRect &r)
{
    return QRect(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
}

inline QPoint toPixels(QPoint twips)
{
    return QPoint(toPixels(twips.x()), toPixels(twips.y()));
}

} // namespace rt
