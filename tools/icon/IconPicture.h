#pragma once

#include "IconLayout.h"

#include <cstdint>
#include <vector>

// One square picture of the icon: a palette index per pixel, index 0 transparent.
class IconPicture {
public:
    explicit IconPicture(const IconLayout &layout);

    int size() const { return m_size; }
    std::uint8_t index(int x, int y) const { return m_pixels[y * m_size + x]; }
    bool transparent(int x, int y) const { return index(x, y) == 0; }

private:
    void set(int x, int y, std::uint8_t colour);
    void drawPencil(const IconLayout &layout);
    void drawLetter(const IconLayout &layout);

    int m_size;
    std::vector<std::uint8_t> m_pixels;
};
