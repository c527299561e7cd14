/*
 * Draws the letter and the pencil into a square of palette indices that starts out transparent.
 * Both drawing methods write through set, which drops points outside the square; the readers index
 * and transparent do no such check.
 */
#include "IconPicture.h"

#include "IconPalette.h"

#include <cstdlib>

IconPicture::IconPicture(const IconLayout &layout)
    : size_(layout.size), pixels_(size_ * size_, transparentColour)
{
    // The pencil is drawn second, so it covers the letter where they cross.
    drawLetter(layout);
    drawPencil(layout);
}

void IconPicture::set(int x, int y, std::uint8_t colour)
{
    if (x >= 0 && y >= 0 && x < size_ && y < size_)
        pixels_[y * size_ + x] = colour;
}

void IconPicture::drawPencil(const IconLayout &layout)
{
    const int half = layout.pencilHalfWidth;
    const int coneLength = layout.point - layout.coneStart;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const int along = x + y;
            const int across = x - y - layout.pencilOffset;
            if (along < layout.pencilEnd || along > layout.point)
                continue;
            if (along < layout.coneStart) {
                if (std::abs(across) > half)
                    continue;
                std::uint8_t colour = bodyColour;
                // x + y and x - y share parity, so one diagonal holds every second across value;
                // it takes two to close the flat end.
                if (std::abs(across) == half || along <= layout.pencilEnd + 1)
                    colour = outlineColour;
                else if (across > 0)
                    colour = bodyLightColour;
                else if (across < 0 && across == -half + 1)
                    colour = bodyShadeColour;
                set(x, y, colour);
                continue;
            }
            // Half-width of the cone, rounded up. With half 2 and a cone from 18 to 26 it is 2 at
            // 18, 1 at 22 and 0 at the point.
            const int reach = (half * (layout.point - along) + coneLength - 1) / coneLength;
            if (std::abs(across) > reach)
                continue;
            std::uint8_t colour = across > 0 ? woodColour : woodShadeColour;
            if (along >= layout.tipStart)
                colour = tipColour;
            else if (std::abs(across) == reach && reach > 0)
                colour = outlineColour;
            set(x, y, colour);
        }
    }
}

void IconPicture::drawLetter(const IconLayout &layout)
{
    const int drift = layout.letterWidth - layout.letterStroke;
    const int right = layout.letterLeft + layout.letterWidth - 1;
    for (int row = 0; row < layout.letterHeight; ++row) {
        // Half of the drift, spread over the rows and rounded. In the 16-pixel layout it grows
        // from 0 to 3, where both strokes start at column 11 and merge into the foot of a V.
        // letterHeight must be above 1, or this divides by zero.
        const int shift = (row * drift + layout.letterHeight - 1) / (2 * (layout.letterHeight - 1));
        const int y = layout.letterTop + row;
        for (int k = 0; k < layout.letterStroke; ++k) {
            const std::uint8_t colour =
                k == layout.letterStroke - 1 ? letterShadeColour : letterColour;
            set(layout.letterLeft + shift + k, y, colour);
            set(right - shift - layout.letterStroke + 1 + k, y, colour);
        }
    }
}
