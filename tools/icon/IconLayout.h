#pragma once

// Where the pencil and the letter lie in one icon picture. The pencil runs along the diagonal
// x - y == pencilOffset; positions along it are x + y, from the flat end to the point.
struct IconLayout {
    int size;
    int pencilOffset;
    int pencilHalfWidth;
    int pencilEnd;
    int coneStart;
    int tipStart;
    int point;
    int letterLeft;
    int letterTop;
    int letterWidth;
    int letterHeight;
    int letterStroke;
};

inline constexpr IconLayout iconLayouts[] = {
    {16, -3, 2, 4, 18, 24, 26, 8, 1, 8, 8, 2},
    {32, -4, 3, 4, 39, 49, 54, 15, 2, 14, 14, 4},
};
