#include "Color.h"

#include "Runtime.h"

#include <array>

namespace rt {

namespace {

constexpr std::array<Color, 16> Palette = {
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
};

// The desktop's standard scheme, by system colour index.
constexpr std::array<Color, 25> SystemColors = {
    RGB(212, 208, 200), // 0 scroll bars
    RGB(58, 110, 165),  // 1 desktop
    RGB(10, 36, 106),   // 2 active title bar
    RGB(128, 128, 128), // 3 inactive title bar
    RGB(214, 211, 206), // 4 menu bar
    RGB(255, 255, 255), // 5 window background
    RGB(0, 0, 0),       // 6 window frame
    RGB(0, 0, 0),       // 7 menu text
    RGB(0, 0, 0),       // 8 window text
    RGB(255, 255, 255), // 9 active title bar text
    RGB(214, 211, 206), // 10 active border
    RGB(214, 211, 206), // 11 inactive border
    RGB(128, 128, 128), // 12 application workspace
    RGB(10, 36, 106),   // 13 highlight
    RGB(255, 255, 255), // 14 highlighted text
    RGB(214, 211, 206), // 15 button face
    RGB(128, 128, 128), // 16 button shadow
    RGB(128, 128, 128), // 17 disabled text
    RGB(0, 0, 0),       // 18 button text
    RGB(212, 208, 200), // 19 inactive title bar text
    RGB(255, 255, 255), // 20 button highlight
    RGB(64, 64, 64),    // 21 3D dark shadow
    RGB(212, 208, 200), // 22 3D light
    RGB(0, 0, 0),       // 23 tooltip text
    RGB(255, 255, 225), // 24 tooltip background
};

} // namespace

Color QBColor(int index)
{
    if (index < 0 || index >= int(Palette.size()))
        RuntimeError(Error::InvalidCall);
    return Palette[std::size_t(index)];
}

QColor toQColor(Color c)
{
    if (std::uint32_t(c) & 0x80000000u) {
        const std::uint32_t index = std::uint32_t(c) & 0xFFu;
        c = index < SystemColors.size() ? SystemColors[index] : RGB(0, 0, 0);
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Color fromQColor(const QColor &c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace rt
