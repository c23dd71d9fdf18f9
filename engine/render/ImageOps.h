#pragma once

#include <cstdint>

struct SDL_Surface;

namespace Engine {

struct Color;

// Pixel work on RGBA32 surfaces (straight alpha) for the code that makes art and text. SDL's own
// blits blend as if the target were opaque, which darkens the edges of anything composed onto a
// transparent image; these keep straight alpha correct.
namespace ImageOps {

// A new RGBA32 surface, all pixels transparent; null when the size is not positive or too large.
SDL_Surface* CreateRgba(int width, int height);
// A new RGBA32 copy of any surface; null on failure.
SDL_Surface* ConvertToRgba(SDL_Surface* source);
// Composes `source` (any format) over `target` (RGBA32) with its top-left corner at (x, y), its colour
// multiplied by `tint`.
void BlendOver(SDL_Surface* target, SDL_Surface* source, int x, int y, const Color& tint);
// A resized RGBA32 copy: box-filtered (area averaging with premultiplied alpha) when shrinking,
// bilinear when growing. Null on failure.
SDL_Surface* Resize(SDL_Surface* source, int width, int height);
// The same image with alpha inverted and colour white: a hole where the source is opaque.
SDL_Surface* InvertAlpha(SDL_Surface* source);
// A new RGBA32 copy with its colours moved toward their grey by `amount` (0 keeps them, 1 is fully
// grey); alpha is kept. Null on failure.
SDL_Surface* Desaturate(SDL_Surface* source, float amount);
// The smallest rectangle holding every pixel that is not fully transparent (RGBA32); false when the
// image is empty.
bool FindInkBounds(SDL_Surface* source, int& x, int& y, int& width, int& height);
// A new RGBA32 copy of part of an image.
SDL_Surface* Crop(SDL_Surface* source, int x, int y, int width, int height);

inline uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // RGBA32 keeps the bytes in memory in the order r, g, b, a.
    const uint8_t bytes[4] = { r, g, b, a };
    uint32_t value;
    __builtin_memcpy(&value, bytes, 4);
    return value;
}

} // namespace ImageOps
} // namespace Engine
