#pragma once

#include <QColor>
#include <cstdint>

namespace rt {

// A colour as the program stores it: red in the low byte, then green, then blue. Values with the
// top bit set name a system colour by its index instead.
using Color = std::int32_t;

constexpr Color RGB(int red, int green, int blue)
{
    return Color((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

constexpr Color SystemColor(int index)
{
    return Color(0x80000000u | unsigned(index));
}

namespace sys {
inline constexpr Color WindowBackground = SystemColor(5);
inline constexpr Color WindowText = SystemColor(8);
inline constexpr Color CaptionText = SystemColor(9);
inline constexpr Color ButtonFace = SystemColor(15);
inline constexpr Color DisabledText = SystemColor(17);
inline constexpr Color ButtonText = SystemColor(18);
} // namespace sys

// The 16-colour standard palette, index 0 to 15; any other index is a run-time error.
Color QBColor(int index);

// Resolves system colours; plain colours convert as they are.
QColor toQColor(Color c);
Color fromQColor(const QColor &c);

} // namespace rt
