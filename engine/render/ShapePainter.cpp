#include "engine/render/ShapePainter.h"

#include "engine/core/FloatText.h"
#include "engine/render/ImageOps.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

namespace Engine {

// Section: parameters

float ShapeParams::Number(const std::string& key, float fallback) const
{
    used[key] = true;
    const auto found = values.find(key);
    if (found == values.end())
        return fallback;
    const std::string& text = found->second;
    const std::optional<float> value = ParseFloat(text);
    if (!value) {
        if (error.empty())
            error = "'" + key + "' is not a number: " + text;
        return fallback;
    }
    return *value;
}

Color ShapeParams::Colour(const std::string& key, const Color& fallback) const
{
    used[key] = true;
    const auto found = values.find(key);
    if (found == values.end())
        return fallback;
    std::string_view text = found->second;
    // "%23" is the percent-encoded '#', so "%23FF8000" reaches FromHex as "FF8000". The error
    // message below still quotes the text as it was given.
    if (text.starts_with("%23"))
        text.remove_prefix(3);
    if (const std::optional<Color> color = Color::FromHex(text))
        return *color;
    if (error.empty())
        error = "'" + key + "' is not a colour: " + found->second;
    return fallback;
}

bool ShapeParams::Flag(const std::string& key, bool fallback) const
{
    used[key] = true;
    const auto found = values.find(key);
    if (found == values.end())
        return fallback;
    // Only these four spellings count, in lower case; "True" or an empty value is an error and
    // yields the fallback.
    if (found->second == "1" || found->second == "true")
        return true;
    if (found->second == "0" || found->second == "false")
        return false;
    if (error.empty())
        error = "'" + key + "' is not 0 or 1: " + found->second;
    return fallback;
}

std::string ShapeParams::Text(const std::string& key, const std::string& fallback) const
{
    used[key] = true;
    const auto found = values.find(key);
    // Nothing is validated here, so a reader with a fixed set of choices checks it itself, as
    // PaintGradient does for "dir". A key given with an empty value returns the empty text, not
    // the fallback.
    return found == values.end() ? fallback : found->second;
}

namespace {

// Section: signed distances (negative inside), in pixels, y down

float SdRoundRect(glm::vec2 p, glm::vec2 half, float radius)
{
    // A radius larger than the shorter half side is cut to it, so an oversized value gives a pill
    // shape: half sides 128 and 64 with radius 200 use 64.
    radius = std::min(radius, std::min(half.x, half.y));
    // abs folds the four corners into one, and q is measured from the centre of that corner's
    // circle. With half sides of 10 and radius 2, the point (10, 0) gives q = (2, -8) and distance
    // 2 + 0 - 2 = 0, on the edge; the centre gives 0 - 8 - 2 = -10.
    const glm::vec2 q = glm::abs(p) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SdRhombus(glm::vec2 p, glm::vec2 b)
{
    p = glm::abs(p);
    const auto ndot = [](glm::vec2 a, glm::vec2 c) { return a.x * c.x - a.y * c.y; };
    // h runs along the one edge left after folding: -1 is the corner on the x axis and 1 the
    // corner on the y axis. The clamp keeps the nearest point on the edge, so outside the tips the
    // distance is to the corner.
    const float h = std::clamp(ndot(b - 2.0f * p, b) / glm::dot(b, b), -1.0f, 1.0f);
    const float d = glm::length(p - 0.5f * b * glm::vec2(1.0f - h, 1.0f + h));
    // Negative on the centre's side of the edge: at the centre it is -b.x * b.y. It only supplies
    // the sign, as d is a plain length.
    const float side = p.x * b.y + p.y * b.x - b.x * b.y;
    return side < 0.0f ? -d : d;
}

float SdEllipse(glm::vec2 p, glm::vec2 radii)
{
    // A close approximation that is exact on the axes, good enough for an anti-aliased edge.
    const float k0 = glm::length(p / radii);
    const float k1 = glm::length(p / (radii * radii));
    // On an axis this reduces to the true distance: radii (32, 16) and point (40, 0) give k0 =
    // 1.25, k1 = 0.0390625 and 1.25 * 0.25 / 0.0390625 = 8. At the exact centre k1 is 0, so the
    // division is replaced by the depth to the nearer side.
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
}

float SdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 pa = p - a, ba = b - a;
    // The clamp stops at the end points, which gives a stroke round caps. a and b must differ,
    // since their squared distance is the divisor.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

float SdStar5(glm::vec2 p, float radius, float innerRatio)
{
    p.y = -p.y; // the formula is y up; the star points up
    // k1 and k2 are unit vectors built from the cosine and sine of 36 degrees. Mirroring on the y
    // axis and then reflecting across both folds all five tips onto half of the top one, so a
    // single edge has to be measured.
    const glm::vec2 k1(0.809016994375f, -0.587785252292f);
    const glm::vec2 k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= radius;
    // With the tip moved to the origin, ba points from the tip to the neighbouring inner corner of
    // a star of radius 1. That is why h below runs up to radius and not to 1.
    const glm::vec2 ba = innerRatio * glm::vec2(-k1.y, k1.x) - glm::vec2(0.0f, 1.0f);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, radius);
    const float d = glm::length(p - ba * h);
    return p.y * ba.x - p.x * ba.y < 0.0f ? -d : d;
}

float SdHeart(glm::vec2 p)
{
    // Unit heart: the point at (0, 0), the lobes' tops near y = 1.1; y up.
    p.x = std::abs(p.x);
    const auto dot2 = [](glm::vec2 v) { return glm::dot(v, v); };
    // Beyond the line x + y = 1 the nearest outline is the lobe, a circle around (0.25, 0.75) with
    // radius of about 0.354; its top is at 0.75 + 0.354 = 1.104.
    if (p.y + p.x > 1.0f)
        return std::sqrt(dot2(p - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
    // Elsewhere the nearest outline is either the notch at (0, 1) or the straight side along x =
    // y, onto which the point is projected. The max keeps that projection from passing below the
    // tip.
    const float d = std::sqrt(std::min(dot2(p - glm::vec2(0.0f, 1.0f)), dot2(p - 0.5f * std::max(p.x + p.y, 0.0f))));
    return p.x - p.y < 0.0f ? -d : d;
}

// Section: shading

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// The edges must differ, since their difference is the divisor. The lower limit on blur in
// ReadStyle keeps them apart for shadows.
float SmoothStep(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Premultiplied colour.
struct Premul {
    // The channels are already scaled by a, so Over can add layers without dividing. Rasterize
    // undoes the scaling when it packs a pixel.
    float r = 0, g = 0, b = 0, a = 0;
    static Premul Of(const Color& color, float coverage)
    {
        const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
        return { color.r * a, color.g * a, color.b * a, a };
    }
    // this over below
    Premul Over(const Premul& below) const
    {
        const float keep = 1.0f - a;
        return { r + below.r * keep, g + below.g * keep, b + below.b * keep, a + below.a * keep };
    }
};

// The look shared by the filled shapes: fill (optionally a top-to-bottom gradient), an inner
// border, and a soft drop shadow below.
struct Style {
    Color fill = Color::White();
    std::optional<Color> fillTo;
    std::optional<Color> border;
    float borderWidth = 0.0f;
    bool hasShadow = false;
    float shadowBlur = 10.0f;
    glm::vec2 shadowOffset{ 0.0f, 5.0f };
    // ReadStyle passes this as the fallback, so it stays in force when no shadowColor is given.
    Color shadowColor = Color::Rgb(0x14, 0x10, 0x24, 0x70);
};

Style ReadStyle(const ShapeParams& params, const Color& defaultFill, float size)
{
    Style style;
    style.fill = params.Colour("fill", defaultFill);
    // Has is asked first so that the optional stays empty for an absent key. A malformed "to"
    // still sets it, but to the fill colour, which draws as a flat fill.
    if (params.Has("to"))
        style.fillTo = params.Colour("to", style.fill);
    if (params.Has("border"))
        style.border = params.Colour("border", Color::Black());
    // The default width grows with the shape but is at least 2: size 128 gives 3.2 and size 64
    // gives 2. A width given without a border colour gets a black border below.
    style.borderWidth = std::max(0.0f, params.Number("bw", style.border ? std::max(2.0f, size / 40.0f) : 0.0f));
    if (!style.border && style.borderWidth > 0.0f)
        style.border = Color::Black();
    style.hasShadow = params.Flag("shadow", false);
    // The default follows the size, so 128 gives about 9.1, and the shadow then drops by 45% of
    // the blur, about 4.1. These keys are read even when the shadow is off, so that the factory
    // does not reject them as unknown.
    style.shadowBlur = std::clamp(params.Number("blur", std::clamp(size / 14.0f, 4.0f, 18.0f)), 0.5f, 64.0f);
    style.shadowOffset = { 0.0f, params.Number("sy", style.shadowBlur * 0.45f) };
    style.shadowColor = params.Colour("shadowColor", style.shadowColor);
    return style;
}

int ShadowPad(const Style& style)
{
    if (!style.hasShadow)
        return 0;
    // Room for the fade plus the offset and a spare pixel: blur 10 with offset 4.5 gives 15 + 1 =
    // 16. The same padding goes on all four sides, and abs covers a shadow moved upwards.
    return static_cast<int>(std::ceil(style.shadowBlur + std::abs(style.shadowOffset.y))) + 1;
}

// The colour of a filled shape at one pixel: d is its distance, t the gradient position (0 top, 1
// bottom), shadowDistance() the distance of the shadow shape, asked only where the shadow shows:
// where the shape itself is opaque, shape over shadow is the shape, to the last bit.
template <class ShadowDistance>
Premul ShadeStyled(float d, float t, const ShadowDistance& shadowDistance, const Style& style)
{
    Color inner = style.fill;
    if (style.fillTo)
        inner = Color::Lerp(style.fill, *style.fillTo, std::clamp(t, 0.0f, 1.0f));
    Color surface = inner;
    if (style.border && style.borderWidth > 0.0f) {
        // Border outside, fill inside, blended over one pixel.
        const float insideFill = Coverage(d + style.borderWidth);
        surface = Color::Lerp(*style.border, inner, insideFill);
    }
    Premul shape = Premul::Of(surface, Coverage(d));
    if (!style.hasShadow || shape.a >= 1.0f)
        return shape;
    const float shadow = 1.0f - SmoothStep(-style.shadowBlur * 0.5f, style.shadowBlur, shadowDistance());
    return shape.Over(Premul::Of(style.shadowColor, shadow));
}

// Runs a shader over every pixel centre of a surface of nominal size plus padding. The shader gets
// the point in nominal pixels (origin at the nominal box's top left, y down). The shader is a template
// parameter, not a std::function, so it is inlined into the loop: the world map's ground tiles alone
// are half a million pixels, painted before the first frame.
template <class Shader>
PaintedShape Rasterize(glm::ivec2 size, int pad, Shader shader)
{
    PaintedShape painted;
    painted.size = glm::vec2(size);
    painted.padding = glm::vec4(static_cast<float>(pad));
    painted.pixelSize = size + 2 * pad;
    // The shader holds copies of everything it reads: the pixels may be painted long after the
    // shape was named.
    painted.paint = [pixelSize = painted.pixelSize, pad, shader = std::move(shader)]() -> SDL_Surface* {
        SDL_Surface* surface = ImageOps::CreateRgba(pixelSize.x, pixelSize.y);
        if (!surface)
            return nullptr;
        // Most pixels of a panel are the same colour as the one before: its packed value is kept.
        Premul last{ -1.0f, -1.0f, -1.0f, -1.0f };
        uint32_t lastPacked = 0;
        for (int y = 0; y < surface->h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const Premul c = shader({ static_cast<float>(x - pad) + 0.5f, static_cast<float>(y - pad) + 0.5f });
                if (c.a <= 0.0f) {
                    row[x] = 0;
                    continue;
                }
                if (c.r != last.r || c.g != last.g || c.b != last.b || c.a != last.a) {
                    const auto channel = [&](float value) {
                        return static_cast<uint8_t>(std::clamp(value / c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
                    };
                    last = c;
                    lastPacked = ImageOps::Pack(channel(c.r), channel(c.g), channel(c.b),
                                                static_cast<uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f));
                }
                row[x] = lastPacked;
            }
        }
        return surface;
    };
    return painted;
}

int Side(const ShapeParams& params, const std::string& key, float fallback)
{
    // Clamping before the cast keeps huge values within int, and a result of at least 1 lets the
    // painters divide by the size. Zero, negative or oversized values are adjusted silently and
    // not reported.
    return static_cast<int>(std::clamp(std::round(params.Number(key, fallback)), 1.0f, 4096.0f));
}

// Section: shapes

PaintedShape PaintRoundedBox(const ShapeParams& params, float defaultRadius, const Color& defaultFill, bool isCircle)
{
    glm::ivec2 size;
    if (isCircle) {
        size.x = size.y = Side(params, "d", 64.0f);
    } else {
        size = { Side(params, "w", 256.0f), Side(params, "h", 128.0f) };
    }
    const glm::vec2 extent = glm::vec2(size);
    const float radius = isCircle ? extent.x * 0.5f : std::max(0.0f, params.Number("r", defaultRadius));
    const Style style = ReadStyle(params, defaultFill, static_cast<float>(std::min(size.x, size.y)));
    const int pad = ShadowPad(style);
    const glm::vec2 half = extent * 0.5f;
    // Well inside the border (half a pixel of smoothing plus a margin) the edge and border coverages
    // are exactly 1, so a fill without a gradient is one colour there: worked out once, and used
    // as it is where nothing shows through it (no shadow, or an opaque surface).
    constexpr float SaturatedBeyond = 0.75f;
    const float deepInside = -(style.borderWidth + SaturatedBeyond);
    const Premul interior = ShadeStyled(
        -1.0e6f, 0.0f, [] { return 0.0f; }, style);
    const bool isInteriorOneColour = !style.fillTo && (!style.hasShadow || interior.a >= 1.0f);
    PaintedShape painted = Rasterize(size, pad, [=](glm::vec2 p) {
        const glm::vec2 centred = p - half;
        const float d = SdRoundRect(centred, half, radius);
        if (isInteriorOneColour && d < deepInside)
            return interior;
        const auto shadowDistance = [&] { return SdRoundRect(centred - style.shadowOffset, half, radius); };
        return ShadeStyled(d, p.y / extent.y, shadowDistance, style);
    });
    // Corners (radius and border) keep their size when a panel is stretched.
    const float inset = std::min(std::ceil(std::max(radius, style.borderWidth) + 1.0f), std::min(half.x, half.y));
    painted.border = glm::vec4(inset);
    return painted;
}

PaintedShape PaintGradient(const ShapeParams& params)
{
    const glm::ivec2 size{ Side(params, "w", 256.0f), Side(params, "h", 256.0f) };
    const Color from = params.Colour("from", Color::Rgb(0x1E, 0x22, 0x40));
    const Color to = params.Colour("to", Color::Rgb(0x34, 0x3A, 0x6B));
    const std::string direction = params.Text("dir", "v");
    const float radius = std::max(0.0f, params.Number("r", 0.0f));
    if (direction != "v" && direction != "h" && params.error.empty())
        params.error = "'dir' must be v or h: " + direction;
    const glm::vec2 extent = glm::vec2(size);
    const glm::vec2 half = extent * 0.5f;
    const bool isHorizontal = direction == "h";
    PaintedShape painted = Rasterize(size, 0, [=](glm::vec2 p) {
        const float t = isHorizontal ? p.x / extent.x : p.y / extent.y;
        const float coverage = radius > 0.0f ? Coverage(SdRoundRect(p - half, half, radius)) : 1.0f;
        return Premul::Of(Color::Lerp(from, to, std::clamp(t, 0.0f, 1.0f)), coverage);
    });
    // A square-cornered gradient is constant across and changes by less than a colour level per
    // texel along, so nearest sampling looks the same when it is stretched over the screen, and the
    // software renderer copies nearest-sampled opaque pixels several times faster.
    painted.isSmooth = radius > 0.0f;
    return painted;
}

// A repeatable pseudo-random value in 0..1 for a pixel cell and a seed.
float CellNoise(int x, int y, int seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

PaintedShape PaintDiamond(const ShapeParams& params)
{
    const glm::ivec2 size{ Side(params, "w", 128.0f), Side(params, "h", 64.0f) };
    const Style style = ReadStyle(params, Color::Rgb(0x8F, 0xBF, 0x6A), static_cast<float>(size.y));
    // Ground tiles: grain (blades of grass, pebbles, glints) of `grain` colour over `density` of
    // the surface in `grainSize`-pixel cells, from `seed`; `bleed` pixels of the fill beyond the
    // outline close the seams where neighbouring tiles meet.
    const std::optional<Color> grain = params.Has("grain") ? std::optional(params.Colour("grain", Color::White())) : std::nullopt;
    const std::optional<Color> grain2 = params.Has("grain2") ? std::optional(params.Colour("grain2", Color::White())) : std::nullopt;
    const float density = std::clamp(params.Number("density", 0.08f), 0.0f, 1.0f);
    const int grainSize = std::clamp(static_cast<int>(params.Number("grainSize", 2.0f)), 1, 16);
    const int seed = static_cast<int>(params.Number("seed", 0.0f));
    const float bleed = std::clamp(params.Number("bleed", 0.0f), 0.0f, 4.0f);
    const int pad = ShadowPad(style);
    const glm::vec2 extent = glm::vec2(size);
    const glm::vec2 half = extent * 0.5f;
    const float inverseSideLength = 1.0f / glm::length(half);
    // Far enough from the outline (half a pixel of smoothing plus a margin for rounding), the edge's
    // coverage is exactly 0 outside and the fill's exactly 1 inside the border, whatever the precise
    // distance: there the distance to the nearest side's line stands in for it (a rhombus is convex,
    // so that distance is exact inside and never more than the true one outside), and only the band
    // along the outline pays for the exact distance.
    constexpr float SaturatedBeyond = 0.75f;
    return Rasterize(size, pad, [=](glm::vec2 p) {
        const glm::vec2 folded = glm::abs(p - half);
        const float toSide = (folded.x * half.y + folded.y * half.x - half.x * half.y) * inverseSideLength - bleed;
        if (toSide > SaturatedBeyond && !style.hasShadow)
            return Premul{};
        const bool isSaturated = toSide > SaturatedBeyond || toSide < -(style.borderWidth + SaturatedBeyond);
        const float d = isSaturated ? toSide : SdRhombus(p - half, half) - bleed;
        const auto shadowDistance = [&] { return SdRhombus(p - half - style.shadowOffset, half); };
        Premul shaded = ShadeStyled(d, p.y / extent.y, shadowDistance, style);
        if ((grain || grain2) && shaded.a > 0.0f) {
            const int cellX = static_cast<int>(std::floor(p.x)) / grainSize, cellY = static_cast<int>(std::floor(p.y)) / grainSize;
            const float roll = CellNoise(cellX, cellY, seed);
            const std::optional<Color>& pick = roll < density * 0.5f ? (grain2 ? grain2 : grain) : grain;
            if (roll < density && pick) {
                // Grain sits on the surface; it keeps the tile's coverage at the edge.
                const float alpha = shaded.a;
                shaded = Premul::Of(*pick, alpha).Over(shaded);
                shaded.a = alpha;
            }
        }
        return shaded;
    });
}

PaintedShape PaintEllipse(const ShapeParams& params)
{
    const glm::ivec2 size{ Side(params, "w", 64.0f), Side(params, "h", 32.0f) };
    const Color fill = params.Colour("fill", Color::Rgb(0, 0, 0, 0x60));
    const float soft = std::max(0.0f, params.Number("soft", 0.0f));
    const glm::vec2 radii = glm::vec2(size) * 0.5f;
    return Rasterize(size, 0, [=](glm::vec2 p) {
        const float d = SdEllipse(p - radii, radii);
        // A feathered edge fades over `soft` pixels inside the outline (a ground shadow).
        const float coverage = soft > 0.0f ? std::clamp(-d / soft, 0.0f, 1.0f) * Coverage(d) : Coverage(d);
        return Premul::Of(fill, soft > 0.0f ? SmoothStep(0.0f, 1.0f, coverage) : coverage);
    });
}

PaintedShape PaintBar(const ShapeParams& params)
{
    const glm::ivec2 size{ Side(params, "w", 240.0f), Side(params, "h", 28.0f) };
    const glm::vec2 extent = glm::vec2(size);
    const float radius = std::max(0.0f, params.Number("r", extent.y * 0.5f));
    const Color back = params.Colour("back", Color::Rgb(0x1E, 0x22, 0x40, 0x80));
    const Color fill = params.Colour("fill", Color::Rgb(0xFF, 0xB3, 0x47));
    const float value = std::clamp(params.Number("value", 1.0f), 0.0f, 1.0f);
    const std::optional<Color> border = params.Has("border") ? std::optional(params.Colour("border", Color::White())) : std::nullopt;
    const float borderWidth = std::max(0.0f, params.Number("bw", border ? 2.0f : 0.0f));
    const float inset = std::max(borderWidth, params.Number("inset", borderWidth > 0.0f ? borderWidth + 1.0f : 0.0f));
    const glm::vec2 half = extent * 0.5f;
    PaintedShape painted = Rasterize(size, 0, [=](glm::vec2 p) {
        const glm::vec2 centred = p - half;
        const float outer = SdRoundRect(centred, half, radius);
        Color trackColor = back;
        if (border && borderWidth > 0.0f)
            trackColor = Color::Lerp(*border, back, Coverage(outer + borderWidth));
        const Premul track = Premul::Of(trackColor, Coverage(outer));
        if (value <= 0.0f)
            return track;
        // The fill is a rounded bar of its own, inset, as wide as the value.
        const glm::vec2 fillHalf{ std::max(0.0f, (extent.x - 2.0f * inset) * value * 0.5f), half.y - inset };
        const glm::vec2 fillCentre{ inset + fillHalf.x, half.y };
        const float fillDistance = SdRoundRect(p - fillCentre, fillHalf, std::max(0.0f, radius - inset));
        // A soft highlight on the upper half gives the fill some body.
        const float gloss = 0.18f * (1.0f - SmoothStep(0.0f, 0.55f, p.y / extent.y));
        const Color lit = Color::Lerp(fill, Color::White(), gloss).WithAlpha(fill.a);
        return Premul::Of(lit, Coverage(fillDistance)).Over(track);
    });
    painted.border = glm::vec4(std::min(std::ceil(radius + 1.0f), std::min(half.x, half.y)));
    return painted;
}

PaintedShape PaintCheck(const ShapeParams& params)
{
    const int side = Side(params, "d", 64.0f);
    const Color stroke = params.Colour("stroke", Color::White());
    const bool hasFill = params.Has("fill");
    const Color fill = hasFill ? params.Colour("fill", Color::Rgb(0x2B, 0xB3, 0xA3)) : Color();
    const float s = static_cast<float>(side);
    const float strokeWidth = std::max(1.0f, params.Number("sw", s / 8.0f));
    const glm::vec2 a{ 0.27f * s, 0.53f * s }, b{ 0.43f * s, 0.69f * s }, c{ 0.75f * s, 0.35f * s };
    return Rasterize({ side, side }, 0, [=](glm::vec2 p) {
        const float mark = std::min(SdSegment(p, a, b), SdSegment(p, b, c)) - strokeWidth * 0.5f;
        Premul colour = Premul::Of(stroke, Coverage(mark));
        if (hasFill)
            colour = colour.Over(Premul::Of(fill, Coverage(glm::length(p - glm::vec2(s * 0.5f)) - s * 0.5f)));
        return colour;
    });
}

PaintedShape PaintStar(const ShapeParams& params)
{
    const int side = Side(params, "d", 64.0f);
    const Style style = ReadStyle(params, Color::Rgb(0xFF, 0xD5, 0x4A), static_cast<float>(side));
    const float inner = std::clamp(params.Number("inner", 0.45f), 0.1f, 1.0f);
    const int pad = ShadowPad(style);
    const float s = static_cast<float>(side);
    const float radius = s * 0.5f;
    // The star's outline has sharp tips; a small rounding keeps them from aliasing.
    const float rounding = std::max(1.0f, s / 40.0f);
    const glm::vec2 centre{ radius, radius * 1.06f };
    return Rasterize({ side, side }, pad, [=](glm::vec2 p) {
        const float d = SdStar5(p - centre, radius - rounding - 1.0f, inner) - rounding;
        const auto shadowDistance = [&] {
            return SdStar5(p - centre - style.shadowOffset, radius - rounding - 1.0f, inner) - rounding;
        };
        return ShadeStyled(d, p.y / s, shadowDistance, style);
    });
}

PaintedShape PaintHeart(const ShapeParams& params)
{
    const int side = Side(params, "d", 64.0f);
    const Style style = ReadStyle(params, Color::Rgb(0xFF, 0x6B, 0x81), static_cast<float>(side));
    const int pad = ShadowPad(style);
    const float s = static_cast<float>(side);
    const float unit = s / 1.25f; // pixels per heart unit
    const auto heart = [=](glm::vec2 p) {
        const glm::vec2 local{ (p.x - s * 0.5f) / unit, (s * 0.93f - p.y) / unit };
        return SdHeart(local) * unit;
    };
    return Rasterize({ side, side }, pad, [=](glm::vec2 p) {
        return ShadeStyled(
            heart(p), p.y / s, [&] { return heart(p - style.shadowOffset); }, style);
    });
}

} // namespace

PaintedShape PaintShape(const std::string& kind, const ShapeParams& params, std::string& error)
{
    if (kind == "panel")
        return PaintRoundedBox(params, 24.0f, Color::Rgb(0xFF, 0xF4, 0xE0), false);
    if (kind == "rect")
        return PaintRoundedBox(params, 0.0f, Color::White(), false);
    if (kind == "circle")
        return PaintRoundedBox(params, 0.0f, Color::White(), true);
    if (kind == "ellipse")
        return PaintEllipse(params);
    if (kind == "diamond")
        return PaintDiamond(params);
    if (kind == "gradient")
        return PaintGradient(params);
    if (kind == "bar")
        return PaintBar(params);
    if (kind == "check")
        return PaintCheck(params);
    if (kind == "star")
        return PaintStar(params);
    if (kind == "heart")
        return PaintHeart(params);
    // error is set only here; bad parameters are reported in params.error. A null surface with an
    // empty error therefore means that the allocation failed, which SpriteFactory::Build relies on
    // for its message.
    error = "unknown shape '" + kind + "'";
    return {};
}

} // namespace Engine
