#pragma once

#include "IconLayout.h"

#include <cstdint>
#include <vector>

// One square picture of the icon: a palette index per pixel, index 0 transparent.
class IconPicture {
public:
    explicit IconPicture(const IconLayout &layout);

    int size() const { return size_; }
    std::uint8_t index(int x, int y) const { return pixels_[y * size_ + x]; }
    bool transparent(int x, int y) const { return index(x, y) == 0; }

private:
    void set(int x, int y, std::uint8_t colour);
    void drawPencil(const IconLayout &layout);
    void drawLetter(const IconLayout &layout);

    int size_;
    std::vector<std::uint8_t> pixels_;
};
