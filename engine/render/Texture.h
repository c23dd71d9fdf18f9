#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

namespace Engine {

// An image in memory: 32-bit RGBA pixels (SDL_PIXELFORMAT_RGBA32, straight alpha). Textures are
// always shared (Create*), immutable once made, and uploaded to the drawing device lazily by the
// back end that draws them; a back end forgets its copy once the last owner lets the texture go.
// A texture that must change is replaced by a new one.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Takes ownership of the surface, converting it to RGBA32 when it has another format. Null when
    // the surface is null or cannot be converted.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // A texture of the given size, all pixels transparent.
    static std::shared_ptr<Texture> CreateBlank(int width, int height, std::string name);
    // A texture whose pixels are made only when something first needs them (to draw, read or save
    // them): art the game names at start but may not show for a while, like the village map's ground
    // tiles behind the consent gate, or never, in a run without pictures. `paint` returns a surface
    // of the given size (taken over as by FromSurface); a missing or different one leaves the texture
    // transparent.
    using Painter = std::function<SDL_Surface*()>;
    static std::shared_ptr<Texture> FromPainter(int width, int height, std::string name, Painter paint);
    // A one-pixel opaque white texture shared by everything that draws plain colour.
    static const std::shared_ptr<Texture>& White();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    const std::string& GetName() const { return name; }
    // Unique for the life of the process; back ends key their uploaded copies by it.
    uint64_t GetId() const { return id; }
    // The pixels; only for code that builds or reads images (factories, screenshots, tests).
    SDL_Surface* GetSurface() const
    {
        MakePixels();
        return surface;
    }
    // False while a texture made by FromPainter waits for its pixels to be asked for.
    bool HasPixels() const { return !painter; }
    // Reads one pixel as 0xRRGGBBAA; 0 outside the image.
    uint32_t ReadPixel(int x, int y) const;
    // Writes the image to a PNG file; false (with the reason logged) on failure.
    bool SavePng(const std::string& path) const;

    // Smooth (linear) filtering is right for art drawn at a different size; text at its exact size
    // asks for nearest so it stays crisp.
    bool IsSmooth() const { return isSmooth; }
    void SetSmooth(bool smooth) { isSmooth = smooth; }
    // Every pixel is opaque: a back end may copy it without blending.
    bool IsOpaque() const
    {
        MakePixels();
        return isOpaque;
    }

    // Every pixel is the same: stretched to any size and cut anywhere it looks the same.
    bool IsUniform() const
    {
        MakePixels();
        return isUniform;
    }

private:
    Texture(SDL_Surface* surface, std::string name);
    Texture(int width, int height, std::string name, Painter paint);

    // Paints a texture made by FromPainter the first time its pixels are asked for.
    void MakePixels() const
    {
        if (painter)
            Paint();
    }
    void Paint() const;
    void TakePixels(SDL_Surface* made) const;

    // The pixels are made once, on demand, behind const access: they never change once there.
    mutable SDL_Surface* surface = nullptr; // owned; RGBA32
    mutable Painter painter;                // set until the pixels are made
    int width = 0;
    int height = 0;
    std::string name;
    uint64_t id = 0;
    bool isSmooth = true;
    mutable bool isOpaque = false;
    mutable bool isUniform = false;
};

} // namespace Engine
