/*
 * Turns a content polygon into a checked list of points, and ties the component that holds it to
 * the first NavSurface found in its scene. Creation looks that surface up, then enabling adds the
 * obstacle to it and disabling takes it off again. The surface asks for the world polygon later,
 * when it rebuilds its map.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavMap.h"
#include "engine/nav/NavSurface.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"

namespace Engine {

// A polygon in content is checked when it loads, so a broken one never reaches the navigation.
template <>
struct ValueCodec<NavPolygon> {
    static Producer<NavPolygon> Compile(const Json& value, LoadContext& context, const std::string& path)
    {
        NavPolygon polygon;
        const size_t size = ContentValue::ReadArray(value, context, path);
        for (size_t i = 0; i < size; ++i) {
            const Json& point = ContentValue::Element(value, i);
            const std::string pointPath = path + "/" + std::to_string(i);
            ContentValue::ReadFixedArray(point, 2, "a point [x, y] of two numbers", context, pointPath);
            // The floats are produced right here, while the content loads, because CheckPolygon
            // below needs the actual numbers.
            InstantiateContext noIds(0);
            const float x = CompileValue<float>(ContentValue::Element(point, 0), context, pointPath + "/0")(noIds);
            const float y = CompileValue<float>(ContentValue::Element(point, 1), context, pointPath + "/1")(noIds);
            polygon.points.push_back({ x, y });
        }
        if (auto problem = NavMap::CheckPolygon(polygon.points))
            context.Fail(path, *problem);
        return Detail::Constant(std::move(polygon));
    }
};

// Worked out from the transform at the moment of the call, so a move shows up only when the
// surface next rebuilds. With the object at (10, 5), unturned and unscaled, the point (4, 2)
// becomes (14, 7).
std::vector<glm::vec2> NavObstacle::GetWorldPolygon() const
{
    std::vector<glm::vec2> world;
    world.reserve(polygon.points.size());
    const Transform& transform = GetTransform();
    for (const glm::vec2& point : polygon.points)
        world.push_back(glm::vec2(transform.TransformPoint({ point, 0.0f })));
    return world;
}

void NavObstacle::OnCreate() { surface = GetScene().FindFirst<NavSurface>(); }

void NavObstacle::OnEnable()
{
    if (NavSurface* live = surface.Get())
        live->AddObstacle(*this);
}

void NavObstacle::OnDisable()
{
    if (NavSurface* live = surface.Get())
        live->RemoveObstacle(*this);
}

void NavObstacle::Reflect(TypeBuilder<NavObstacle>& type) { type.Field("polygon", &NavObstacle::polygon); }

} // namespace Engine
