#pragma once

// One navigation button face: its size and the glyph drawn on it. A column of -1 means "none".
struct FaceGlyph {
    const char *name;
    int width;
    int barFirstColumn;
    int barLastColumn;
    int trianglePointColumn;
    int triangleBaseColumn;
    bool whiteRightColumn;
};

inline constexpr int faceHeight = 23;
inline constexpr int glyphTopRow = 6;
inline constexpr int glyphBottomRow = 16;
inline constexpr int trianglePointRow = 11;

inline constexpr FaceGlyph faceGlyphs[] = {
    {"first", 14, 2, 3, 5, 10, false},
    {"previous", 13, -1, -1, 2, 7, true},
    {"next", 13, -1, -1, 8, 3, false},
    {"last", 14, 9, 10, 7, 2, false},
};
