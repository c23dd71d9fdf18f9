/*
 * Keeps RGBA pixels in an SDL surface that the texture owns. The pixels are either handed over at
 * creation or produced later by a painter callback; both ways end in TakePixels, which also works
 * out whether the image is opaque and whether it is all one colour. ReadPixel and SavePng call
 * MakePixels before they touch the surface.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {
// Atomic, so textures made on different threads get different ids; counting starts at 1.
std::atomic<uint64_t> nextTextureId{ 1 };
}

// Needs a non-null RGBA32 surface, because the initialisers read its size and TakePixels its
// bytes; FromSurface sees to both.
Texture::Texture(SDL_Surface* pixels, std::string name)
    : width(pixels->w), height(pixels->h), name(std::move(name)), id(nextTextureId++)
{
    TakePixels(pixels);
}

Texture::Texture(int width, int height, std::string name, Painter paint)
    : painter(std::move(paint)), width(width), height(height), name(std::move(name)), id(nextTextureId++)
{
}

void Texture::TakePixels(SDL_Surface* made) const
{
    surface = made;
    isOpaque = true;
    for (int y = 0; y < height && isOpaque; ++y) {
        // Rows are stepped by pitch, which may be larger than width * 4; byte 3 of each pixel is
        // its alpha.
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 255) {
                isOpaque = false;
                break;
            }
    }
    isUniform = width > 0 && height > 0;
    const uint8_t* first = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < height && isUniform; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width && isUniform; ++x)
            isUniform = std::equal(row + x * 4, row + x * 4 + 4, first);
    }
}

void Texture::Paint() const
{
    const Painter paint = std::move(painter);
    // Moving need not leave the painter empty, so it is cleared as well. A painter therefore runs
    // once, even if it fails, and what it captured is released on return.
    painter = nullptr;
    SDL_Surface* made = paint();
    if (made && made->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = ImageOps::ConvertToRgba(made);
        SDL_FreeSurface(made);
        made = converted;
    }
    // TakePixels walks width x height pixels, so a 64 x 64 result for a 128 x 128 texture would be
    // read past its end.
    if (made && (made->w != width || made->h != height)) {
        SDL_FreeSurface(made);
        made = nullptr;
    }
    if (!made) {
        Log::Warning("Texture could not be painted, left transparent: " + name);
        made = ImageOps::CreateRgba(width, height);
    }
    if (made)
        TakePixels(made);
}

// SDL_FreeSurface ignores null, so a texture that was never painted needs no check.
Texture::~Texture() { SDL_FreeSurface(surface); }

// Takes over the surface: it is freed here when a conversion replaces it, and also when that
// conversion fails.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name)
{
    if (!surface)
        return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = ImageOps::ConvertToRgba(surface);
        SDL_FreeSurface(surface);
        if (!converted)
            return nullptr;
        surface = converted;
    }
    // The constructor is private; make_shared cannot reach it.
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::FromPainter(int width, int height, std::string name, Painter paint)
{
    if (width <= 0 || height <= 0 || !paint)
        return nullptr;
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(name), std::move(paint)));
}

std::shared_ptr<Texture> Texture::CreateBlank(int width, int height, std::string name)
{
    return FromSurface(ImageOps::CreateRgba(width, height), std::move(name));
}

const std::shared_ptr<Texture>& Texture::White()
{
    static const std::shared_ptr<Texture> white = [] {
        SDL_Surface* surface = ImageOps::CreateRgba(1, 1);
        *static_cast<uint32_t*>(surface->pixels) = ImageOps::Pack(255, 255, 255, 255);
        return FromSurface(surface, "white");
    }();
    return white;
}

// Packs the pixel as 0xRRGGBBAA: opaque red gives 0xFF0000FF. A position outside the image gives
// 0, the same as a fully transparent black pixel.
uint32_t Texture::ReadPixel(int x, int y) const
{
    MakePixels();
    if (!surface || x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool Texture::SavePng(const std::string& path) const
{
    MakePixels();
    if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("Could not write " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
