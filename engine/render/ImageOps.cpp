/*
 * Makes, composes, scales, recolours, measures and cuts SDL surfaces pixel by pixel on the CPU,
 * with colour and alpha stored unmultiplied. Work usually goes through an RGBA32 form first: an
 * input already in that format is borrowed or copied, another is converted, and temporary
 * conversions are freed before returning. Surfaces returned to the caller are new and the caller's
 * to free, while blending writes into the target it is given. No state is kept between calls.
 */
#include "engine/render/ImageOps.h"

#include "engine/core/Color.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::ImageOps {
namespace {

// Longest side allowed for a new surface. At this limit an image takes 8192 * 8192 * 4 bytes, or
// 256 MiB.
constexpr int MaxSide = 8192;

// Steps by pitch, the byte length of a stored row, which may be more than width * 4. The caller
// must keep y inside the surface.
uint8_t* Row(SDL_Surface* surface, int y) { return static_cast<uint8_t*>(surface->pixels) + y * surface->pitch; }

} // namespace

SDL_Surface* CreateRgba(int width, int height)
{
    // Resize divides by these sizes after this check has passed, so zero must be refused here.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface)
        SDL_memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * static_cast<size_t>(height));
    return surface;
}

SDL_Surface* ConvertToRgba(SDL_Surface* source)
{
    // Passing null through lets Resize, InvertAlpha and Desaturate test just the result.
    if (!source)
        return nullptr;
    return SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
}

void BlendOver(SDL_Surface* target, SDL_Surface* source, int x, int y, const Color& tint)
{
    if (!target || !source)
        return;
    // An RGBA32 source is borrowed, not copied; comparing the two pointers at the end tells
    // whether there is a copy to free.
    SDL_Surface* converted = source->format->format == SDL_PIXELFORMAT_RGBA32 ? source : ConvertToRgba(source);
    if (!converted)
        return;
    // Overlap of the two images in target coordinates. With x = -3 and a source 10 wide, columns 0
    // to 6 of a wide enough target are written, read from source column 3 on. Without overlap the
    // loops do not run.
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(target->w, x + converted->w);
    const int y1 = std::min(target->h, y + converted->h);
    const float tr = tint.r, tg = tint.g, tb = tint.b, ta = std::clamp(tint.a, 0.0f, 1.0f);
    for (int ty = y0; ty < y1; ++ty) {
        uint8_t* out = Row(target, ty) + x0 * 4;
        const uint8_t* in = Row(converted, ty - y) + (x0 - x) * 4;
        for (int tx = x0; tx < x1; ++tx, out += 4, in += 4) {
            const float sa = in[3] / 255.0f * ta;
            // Nothing to add, so the target pixel stays as it is. This also keeps oa above zero
            // for the divisions below.
            if (sa <= 0.0f)
                continue;
            const float da = out[3] / 255.0f;
            // Source-over for straight alpha: colours are weighted by their share of the coverage,
            // then divided by the total. With sa = 0.5 and da = 0.5, oa is 0.75 and keep is 0.25,
            // so the source gives two thirds of the colour.
            const float oa = sa + da * (1.0f - sa);
            const float keep = da * (1.0f - sa);
            const float sr = in[0] * tr, sg = in[1] * tg, sb = in[2] * tb;
            // The tint's colour is not limited to 1, so the result is clamped before the cast.
            // Adding 0.5 rounds to nearest, and 255.5 still truncates to 255.
            out[0] = static_cast<uint8_t>(std::clamp((sr * sa + out[0] * keep) / oa, 0.0f, 255.0f) + 0.5f);
            out[1] = static_cast<uint8_t>(std::clamp((sg * sa + out[1] * keep) / oa, 0.0f, 255.0f) + 0.5f);
            out[2] = static_cast<uint8_t>(std::clamp((sb * sa + out[2] * keep) / oa, 0.0f, 255.0f) + 0.5f);
            out[3] = static_cast<uint8_t>(std::clamp(oa * 255.0f, 0.0f, 255.0f) + 0.5f);
        }
    }
    if (converted != source)
        SDL_FreeSurface(converted);
}

SDL_Surface* Resize(SDL_Surface* source, int width, int height)
{
    // A null source also goes to ConvertToRgba, which hands back null.
    SDL_Surface* input = source && source->format->format == SDL_PIXELFORMAT_RGBA32 ? source : ConvertToRgba(source);
    if (!input)
        return nullptr;
    SDL_Surface* output = CreateRgba(width, height);
    if (!output) {
        if (input != source)
            SDL_FreeSurface(input);
        return nullptr;
    }
    const int sw = input->w, sh = input->h;
    // Where the four channels of a source pixel start; coordinates are never negative.
    const auto at = [sw](int x, int y) {
        return (static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(x)) * 4;
    };
    // Premultiplied source, so transparent pixels do not bleed their colour into the edges.
    std::vector<float> pre(static_cast<size_t>(sw) * static_cast<size_t>(sh) * 4);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* in = Row(input, y);
        for (int x = 0; x < sw; ++x, in += 4) {
            const float a = in[3] / 255.0f;
            // Colour stays on the 0 to 255 scale while alpha runs from 0 to 1, so dividing by
            // alpha later gives byte values directly.
            float* p = &pre[at(x, y)];
            p[0] = in[0] * a;
            p[1] = in[1] * a;
            p[2] = in[2] * a;
            p[3] = a;
        }
    }
    // Source pixels per output pixel: above 1 shrinks that axis, below 1 enlarges it.
    const float scaleX = static_cast<float>(sw) / static_cast<float>(width);
    const float scaleY = static_cast<float>(sh) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        uint8_t* out = Row(output, y);
        for (int x = 0; x < width; ++x, out += 4) {
            float sum[4] = { 0, 0, 0, 0 };
            // One shrinking axis is enough to choose averaging for both.
            if (scaleX > 1.0f || scaleY > 1.0f) {
                // Area average over the source footprint of this pixel.
                const float fx0 = static_cast<float>(x) * scaleX, fx1 = static_cast<float>(x + 1) * scaleX;
                const float fy0 = static_cast<float>(y) * scaleY, fy1 = static_cast<float>(y + 1) * scaleY;
                float total = 0.0f;
                // Partly covered pixels count by the covered length. Going from 5 pixels to 2, the
                // first output spans 0 to 2.5 and weighs source pixels 0, 1 and 2 by 1, 1 and 0.5.
                // The upper bound stops rounding from reading past the last row.
                for (int sy = static_cast<int>(fy0); sy < std::min(sh, static_cast<int>(std::ceil(fy1))); ++sy) {
                    const float wy = std::min(fy1, static_cast<float>(sy) + 1.0f) - std::max(fy0, static_cast<float>(sy));
                    for (int sx = static_cast<int>(fx0); sx < std::min(sw, static_cast<int>(std::ceil(fx1))); ++sx) {
                        const float w = wy * (std::min(fx1, static_cast<float>(sx) + 1.0f) - std::max(fx0, static_cast<float>(sx)));
                        const float* p = &pre[at(sx, sy)];
                        for (int c = 0; c < 4; ++c)
                            sum[c] += p[c] * w;
                        total += w;
                    }
                }
                if (total > 0.0f)
                    for (float& value : sum)
                        value /= total;
            } else {
                // Pixel centres are lined up, hence the halves. Growing 2 pixels to 4 samples at 0
                // (clamped from -0.25), 0.25, 0.75 and 1 (clamped from 1.25).
                const float fx = std::clamp((static_cast<float>(x) + 0.5f) * scaleX - 0.5f, 0.0f, static_cast<float>(sw - 1));
                const float fy = std::clamp((static_cast<float>(y) + 0.5f) * scaleY - 0.5f, 0.0f, static_cast<float>(sh - 1));
                const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                const int jx = std::min(ix + 1, sw - 1), jy = std::min(iy + 1, sh - 1);
                const float ax = fx - static_cast<float>(ix), ay = fy - static_cast<float>(iy);
                for (size_t c = 0; c < 4; ++c) {
                    const float top = pre[at(ix, iy) + c] * (1 - ax) + pre[at(jx, iy) + c] * ax;
                    const float bottom = pre[at(ix, jy) + c] * (1 - ax) + pre[at(jx, jy) + c] * ax;
                    sum[c] = top * (1 - ay) + bottom * ay;
                }
            }
            const float a = sum[3];
            // Undoes the premultiplication. Opaque red averaged equally with a clear pixel gives
            // 127.5 / 0.5 = 255 red at alpha 128, not a darker red. Where alpha is zero the output
            // keeps the transparent black it was created with.
            if (a > 0.0f) {
                out[0] = static_cast<uint8_t>(std::clamp(sum[0] / a, 0.0f, 255.0f) + 0.5f);
                out[1] = static_cast<uint8_t>(std::clamp(sum[1] / a, 0.0f, 255.0f) + 0.5f);
                out[2] = static_cast<uint8_t>(std::clamp(sum[2] / a, 0.0f, 255.0f) + 0.5f);
                out[3] = static_cast<uint8_t>(std::clamp(a * 255.0f, 0.0f, 255.0f) + 0.5f);
            }
        }
    }
    if (input != source)
        SDL_FreeSurface(input);
    return output;
}

SDL_Surface* InvertAlpha(SDL_Surface* source)
{
    // The conversion makes a new surface even for RGBA32 input, so editing in place leaves the
    // source untouched.
    SDL_Surface* output = ConvertToRgba(source);
    if (!output)
        return nullptr;
    for (int y = 0; y < output->h; ++y) {
        uint8_t* p = Row(output, y);
        for (int x = 0; x < output->w; ++x, p += 4) {
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(255 - p[3]);
        }
    }
    return output;
}

SDL_Surface* Desaturate(SDL_Surface* source, float amount)
{
    SDL_Surface* output = ConvertToRgba(source);
    if (!output)
        return nullptr;
    const float keep = 1.0f - std::clamp(amount, 0.0f, 1.0f);
    for (int y = 0; y < output->h; ++y) {
        uint8_t* p = Row(output, y);
        for (int x = 0; x < output->w; ++x, p += 4) {
            // Taken before the channels are overwritten. The weights add up to 1, so the result
            // lies between grey and the old value and fits a byte: pure red at amount 0.5 has grey
            // 76.2 and becomes 166, 38, 38.
            const float grey = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
            for (int channel = 0; channel < 3; ++channel)
                p[channel] = static_cast<uint8_t>(std::lround(grey + (p[channel] - grey) * keep));
        }
    }
    return output;
}

bool FindInkBounds(SDL_Surface* source, int& x, int& y, int& width, int& height)
{
    // Starts inside out, so the first inked pixel sets all four bounds and maxX stays -1 if there
    // is none. The pixels are read as four bytes with alpha last, without conversion.
    int minX = source->w, minY = source->h, maxX = -1, maxY = -1;
    for (int row = 0; row < source->h; ++row) {
        const uint8_t* p = Row(source, row);
        for (int column = 0; column < source->w; ++column)
            if (p[column * 4 + 3] != 0) {
                minX = std::min(minX, column);
                maxX = std::max(maxX, column);
                minY = std::min(minY, row);
                // Rows are visited in rising order, so the latest one is the largest.
                maxY = row;
            }
    }
    // The caller's variables are left unwritten in this case.
    if (maxX < 0)
        return false;
    x = minX;
    y = minY;
    width = maxX - minX + 1;
    height = maxY - minY + 1;
    return true;
}

SDL_Surface* Crop(SDL_Surface* original, int x, int y, int width, int height)
{
    // Rows are copied byte for byte, so the source must be in the output's byte order (the font
    // renderer hands out ARGB surfaces; copying them raw would swap red and blue).
    SDL_Surface* source = original->format->format == SDL_PIXELFORMAT_RGBA32 ? original : ConvertToRgba(original);
    if (!source)
        return nullptr;
    SDL_Surface* output = CreateRgba(width, height);
    if (!output) {
        if (source != original)
            SDL_FreeSurface(source);
        return nullptr;
    }
    for (int row = 0; row < height; ++row) {
        // Parts of the rectangle outside the image stay transparent, and the output keeps the
        // requested size.
        if (y + row < 0 || y + row >= source->h)
            continue;
        const int from = std::max(0, x), to = std::min(source->w, x + width);
        // The copied run shifts right by whatever was cut off on the left: x = -2 and width 5 on a
        // wide enough image copies source columns 0 to 2 into output columns 2 to 4.
        if (to > from)
            SDL_memcpy(Row(output, row) + (from - x) * 4, Row(source, y + row) + from * 4, static_cast<size_t>(to - from) * 4);
    }
    if (source != original)
        SDL_FreeSurface(source);
    return output;
}

} // namespace Engine::ImageOps
