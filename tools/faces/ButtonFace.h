#pragma once

#include "FaceGlyph.h"

#include <cstdint>
#include <vector>

// A button face as a 24-bit picture, and its bytes as an uncompressed bottom-up BMP file.
class ButtonFace {
public:
    struct Rgb {
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
    };

    explicit ButtonFace(const FaceGlyph &glyph);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb pixel(int column, int row) const { return pixels_[row * width_ + column]; }
    std::vector<std::uint8_t> bmpBytes() const;

private:
    void fillColumn(int column, int firstRow, int lastRow, Rgb colour);
    void drawTriangle(int pointColumn, int baseColumn);

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};
