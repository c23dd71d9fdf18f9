#pragma once

#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned rectangle given by its minimum corner and its size. In y-up frames (world, canvas,
// sprite-local) the minimum corner is the bottom left; in screen coordinates (y down) the top left.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(const glm::vec2& min, const glm::vec2& max) { return { min.x, min.y, max.x - min.x, max.y - min.y }; }
    static Rect FromCenter(const glm::vec2& center, const glm::vec2& size)
    {
        return { center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y };
    }

    glm::vec2 Min() const { return { x, y }; }
    glm::vec2 Max() const { return { x + width, y + height }; }
    glm::vec2 Size() const { return { width, height }; }
    glm::vec2 Center() const { return { x + width * 0.5f, y + height * 0.5f }; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // Min edges inclusive, max edges exclusive, so neighbouring rectangles never both contain a point.
    bool Contains(const glm::vec2& point) const
    {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const
    {
        return x < other.XMax() && other.x < XMax() && y < other.YMax() && other.y < YMax();
    }
    // The common part; empty (zero size) when they do not overlap.
    Rect Intersect(const Rect& other) const
    {
        const glm::vec2 low = glm::max(Min(), other.Min());
        const glm::vec2 high = glm::max(low, glm::min(Max(), other.Max()));
        return FromMinMax(low, high);
    }
    Rect Expanded(float left, float bottom, float right, float top) const
    {
        return { x - left, y - bottom, width + left + right, height + bottom + top };
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Engine
