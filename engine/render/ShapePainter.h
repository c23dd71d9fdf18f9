#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <string>

struct SDL_Surface;

namespace Engine {

// The parameters of a shape name (shape:KIND?key=value&...), parsed and checked by the factory.
class ShapeParams {
public:
    std::map<std::string, std::string, std::less<>> values;

    bool Has(const std::string& key) const { return values.contains(key); }
    // Reading a key marks it used; the factory rejects names with keys no shape reads.
    float Number(const std::string& key, float fallback) const;
    Color Colour(const std::string& key, const Color& fallback) const;
    bool Flag(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;

    // The first problem found while reading (a bad number or colour), empty when none.
    mutable std::string error;
    mutable std::map<std::string, bool, std::less<>> used;
};

// What a painted shape looks like beyond its pixels.
// The pixels are not painted yet: `paint` makes them when called (once the art is first drawn).
struct PaintedShape {
    std::function<SDL_Surface*()> paint; // an RGBA32 surface of pixelSize; empty for an unknown kind
    glm::ivec2 pixelSize{ 0 };           // nominal size plus padding
    glm::vec2 size{ 0.0f };              // nominal size in pixels
    glm::vec4 padding{ 0.0f };           // left, bottom, right, top
    glm::vec4 border{ 0.0f };            // nine-slice insets
    bool isSmooth = true;                // false: nearest sampling looks the same and is cheaper
};

// Paints the procedural shapes of the sprite factory with anti-aliased edges (signed distances, one
// pixel of smoothing) and soft shadows. Reads and checks the parameters at once and paints later,
// through `paint`. Returns no painter, with `error` set, for an unknown kind.
PaintedShape PaintShape(const std::string& kind, const ShapeParams& params, std::string& error);

} // namespace Engine
