#pragma once

#include <array>
#include <cstdint>

// The icon's colours. Entry 0 is black and marks the transparent pixels: with the mask bit set
// the screen shows through it unchanged. The entries not listed stay black.
enum IconColour : std::uint8_t {
    transparentColour,
    outlineColour,
    bodyShadeColour,
    bodyColour,
    bodyLightColour,
    woodColour,
    woodShadeColour,
    tipColour,
    letterColour,
    letterShadeColour,
};

struct PaletteEntry {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

inline constexpr int paletteSize = 256;

inline constexpr PaletteEntry iconColours[] = {
    {0, 0, 0},       // transparentColour
    {0, 16, 96},     // outlineColour
    {0, 56, 168},    // bodyShadeColour
    {24, 96, 224},   // bodyColour
    {128, 176, 255}, // bodyLightColour
    {240, 208, 160}, // woodColour
    {200, 160, 112}, // woodShadeColour
    {16, 16, 48},    // tipColour
    {16, 72, 216},   // letterColour
    {0, 32, 128},    // letterShadeColour
};
