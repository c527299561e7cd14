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

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb pixel(int column, int row) const { return m_pixels[row * m_width + column]; }
    std::vector<std::uint8_t> bmpBytes() const;

private:
    void fillColumn(int column, int firstRow, int lastRow, Rgb colour);
    void drawTriangle(int pointColumn, int baseColumn);

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};
