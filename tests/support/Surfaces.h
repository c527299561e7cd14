#pragma once

#include <QImage>

namespace rt {
class Surface;
}

// Whether any pixel in a band of rows of a surface's image differs from its background.
bool inkInRows(const rt::Surface &surface, int top, int bottom);
