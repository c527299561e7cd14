#pragma once

#include "IconPicture.h"

#include <cstdint>
#include <vector>

// The bytes of an ICO file holding 256-colour pictures, each a bottom-up DIB of doubled height:
// header, palette, 8-bit colour image, then the 1-bit transparency mask.
class IcoWriter {
public:
    void add(const IconPicture &picture) { pictures_.push_back(picture); }
    std::vector<std::uint8_t> bytes() const;

private:
    static std::vector<std::uint8_t> dib(const IconPicture &picture);

    std::vector<IconPicture> pictures_;
};
