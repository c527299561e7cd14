/*
 * Scans the band for a pixel unlike the back colour; both end rows count, and rows outside the
 * image are skipped.
 */
#include "Surfaces.h"

#include "common/runtime/Surface.h"

bool inkInRows(const rt::Surface &surface, int top, int bottom)
{
    const QImage &image = surface.image();
    const QRgb background = rt::toQColor(surface.backColor()).rgb();
    for (int y = std::max(0, top); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}
