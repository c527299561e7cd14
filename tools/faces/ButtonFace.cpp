/*
 * Paints a navigation button face into a row-major pixel array and serialises it as a BMP file.
 * The constructor does all the drawing from a glyph description, after which the picture stays
 * unchanged. bmpBytes then copies it out, header first, without touching the pixels.
 */
#include "ButtonFace.h"

#include <cstdlib>

namespace {

constexpr ButtonFace::Rgb background{214, 211, 206};
constexpr ButtonFace::Rgb black{0, 0, 0};
constexpr ButtonFace::Rgb white{255, 255, 255};

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;

void put16(std::vector<std::uint8_t> &out, std::uint16_t value)
{
    out.push_back(value & 0xff);
    out.push_back(value >> 8);
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back((value >> shift) & 0xff);
}

} // namespace

// pixels_ is sized from width_ and height_, so those two must stay declared before it. Later
// painting steps overwrite earlier ones.
ButtonFace::ButtonFace(const FaceGlyph &glyph)
    : width_(glyph.width), height_(faceHeight), pixels_(width_ * height_, background)
{
    for (int column = 0; column < width_; ++column)
        pixels_[(height_ - 1) * width_ + column] = white;
    if (glyph.whiteRightColumn)
        fillColumn(width_ - 1, 0, height_ - 1, white);
    if (glyph.barFirstColumn >= 0) {
        for (int column = glyph.barFirstColumn; column <= glyph.barLastColumn; ++column)
            fillColumn(column, glyphTopRow, glyphBottomRow, black);
    }
    drawTriangle(glyph.trianglePointColumn, glyph.triangleBaseColumn);
}

void ButtonFace::fillColumn(int column, int firstRow, int lastRow, Rgb colour)
{
    for (int row = firstRow; row <= lastRow; ++row)
        pixels_[row * width_ + column] = colour;
}

void ButtonFace::drawTriangle(int pointColumn, int baseColumn)
{
    // The triangle may point either way. With the point at column 5 and the base at 10, column 5
    // gets row 11 alone and column 10 gets rows 6 to 16.
    const int step = baseColumn > pointColumn ? 1 : -1;
    for (int column = pointColumn;; column += step) {
        const int reach = std::abs(column - pointColumn);
        fillColumn(column, trianglePointRow - reach, trianglePointRow + reach, black);
        // Testing after the fill keeps the base column in the triangle for both directions.
        if (column == baseColumn)
            break;
    }
}

std::vector<std::uint8_t> ButtonFace::bmpBytes() const
{
    // BMP rows are padded to a multiple of four bytes: 14 pixels take 42 bytes, stored as 44.
    const int rowBytes = (width_ * 3 + 3) / 4 * 4;
    const int imageBytes = rowBytes * height_;
    const int dataOffset = fileHeaderSize + infoHeaderSize;

    std::vector<std::uint8_t> out;
    out.reserve(dataOffset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, dataOffset + imageBytes);
    put16(out, 0);
    put16(out, 0);
    put32(out, dataOffset);

    put32(out, infoHeaderSize);
    put32(out, width_);
    // A positive height declares the rows bottom-up, which the loop below must match.
    put32(out, height_);
    put16(out, 1);  // planes
    put16(out, 24); // bits a pixel
    put32(out, 0);  // uncompressed
    put32(out, imageBytes);
    put32(out, 0); // horizontal resolution: unspecified
    put32(out, 0); // vertical resolution: unspecified
    put32(out, 0); // no palette
    put32(out, 0);

    for (int row = height_ - 1; row >= 0; --row) {
        for (int column = 0; column < width_; ++column) {
            const Rgb p = pixel(column, row);
            out.push_back(p.blue);
            out.push_back(p.green);
            out.push_back(p.red);
        }
        for (int pad = width_ * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}
