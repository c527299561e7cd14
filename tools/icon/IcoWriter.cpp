/*
 * Assembles an ICO file in memory from the pictures added so far. Each picture is first turned
 * into a bitmap without a file header, because the directory needs the bitmap sizes. The directory
 * comes next, and the bitmaps follow it in the same order.
 */
#include "IcoWriter.h"

#include "IconPalette.h"

namespace {

constexpr int dirSize = 6;
constexpr int entrySize = 16;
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

// Bytes in a row of this many bits, rounded up to a multiple of four: 16 mask bits take 4 bytes,
// 128 colour bits take 16.
int paddedRow(int bits)
{
    return (bits + 31) / 32 * 4;
}

} // namespace

std::vector<std::uint8_t> IcoWriter::dib(const IconPicture &picture)
{
    const int size = picture.size();
    const int colourRow = paddedRow(size * 8);
    const int maskRow = paddedRow(size);
    const int imageBytes = (colourRow + maskRow) * size;

    std::vector<std::uint8_t> out;
    put32(out, infoHeaderSize);
    put32(out, size);
    put32(out, 2 * size); // colour image and mask
    put16(out, 1);        // planes
    put16(out, 8);        // bits a pixel
    put32(out, 0);        // uncompressed
    put32(out, imageBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // colours used: all 256
    put32(out, 0);

    for (int i = 0; i < paletteSize; ++i) {
        // The palette must hold 256 entries, so those past iconColours are filled with black.
        const PaletteEntry entry =
            i < int(std::size(iconColours)) ? iconColours[i] : PaletteEntry{};
        out.push_back(entry.blue);
        out.push_back(entry.green);
        out.push_back(entry.red);
        out.push_back(0);
    }

    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x)
            out.push_back(picture.index(x, y));
        out.resize(out.size() + colourRow - size, 0);
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < size; ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (picture.transparent(x, y))
                row[x / 8] |= 0x80 >> (x % 8);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> IcoWriter::bytes() const
{
    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, pictures_.size());

    std::vector<std::vector<std::uint8_t>> images;
    for (const IconPicture &picture : pictures_)
        images.push_back(dib(picture));

    // Offsets count from the start of the file. With two pictures the first bitmap begins at 6 + 2
    // * 16 = 38; a 16-pixel one takes 1384 bytes, so the second begins at 1422.
    std::uint32_t offset = dirSize + entrySize * pictures_.size();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const int size = pictures_[i].size();
        // The field is one byte wide; 0 stands for 256.
        out.push_back(size < 256 ? size : 0);
        out.push_back(size < 256 ? size : 0);
        out.push_back(0); // colour count 0: 256 colours or more
        out.push_back(0);
        put16(out, 1); // planes
        put16(out, 8); // bits a pixel
        put32(out, images[i].size());
        put32(out, offset);
        offset += images[i].size();
    }
    for (const std::vector<std::uint8_t> &image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}
