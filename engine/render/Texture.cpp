/*
 * Wraps an SDL surface as a shared image with its own id and notes once whether it is fully
 * opaque. Creation always passes through FromSurface, which ensures the four-byte RGBA layout that
 * the constructor's scan and ReadPixel rely on.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

namespace Engine {
namespace {
// Atomic so that textures made on different threads still get distinct ids; counting starts at 1.
std::atomic<uint64_t> nextTextureId{ 1 };
}

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface(surface), width(surface->w), height(surface->h), name(std::move(name)), id(nextTextureId++)
{
    // Decided once, at the first alpha byte below 255; later writes through GetSurface do not
    // update it.
    isOpaque = true;
    for (int y = 0; y < height && isOpaque; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 255) {
                isOpaque = false;
                break;
            }
    }
}

Texture::~Texture() { SDL_FreeSurface(surface); }

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name)
{
    if (!surface)
        return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = ImageOps::ConvertToRgba(surface);
        // Freed before the result is checked, so the caller's surface is gone even when null is
        // returned.
        SDL_FreeSurface(surface);
        if (!converted)
            return nullptr;
        surface = converted;
    }
    // The constructor is private; make_shared cannot reach it.
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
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

uint32_t Texture::ReadPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    // Shifting byte by byte gives the same value on either endianness: bytes 255, 0, 0, 128 read
    // as 0xFF000080.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool Texture::SavePng(const std::string& path) const
{
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("Could not write " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
