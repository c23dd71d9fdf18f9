#pragma once

#include "engine/render/Texture.h"

namespace Testing {

// How many pixels two captured frames differ in; -1 when their sizes differ. The renderer's caches
// and partial redraws must show the very pixels of drawing a frame whole, so their tests expect 0.
inline int CountDifferentPixels(const Engine::Texture& a, const Engine::Texture& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            differing += a.ReadPixel(x, y) != b.ReadPixel(x, y);
    return differing;
}

} // namespace Testing
