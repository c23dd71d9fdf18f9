#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavMap.h"
#include "engine/nav/NavSurface.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"

namespace Engine {

void from_json(const nlohmann::ordered_json& json, NavPolygon& polygon)
{
    polygon.points.clear();
    if (!json.is_array())
        throw nlohmann::ordered_json::type_error::create(302, "a polygon is an array of points [x, y]", &json);
    for (const auto& point : json) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
            throw nlohmann::ordered_json::type_error::create(302, "a point is [x, y] of two numbers", &json);
        polygon.points.push_back({ point[0].get<float>(), point[1].get<float>() });
    }
    if (auto problem = NavMap::CheckPolygon(polygon.points))
        throw nlohmann::ordered_json::other_error::create(501, "expected " + *problem, &json);
}

std::vector<glm::vec2> NavObstacle::GetWorldPolygon() const
{
    std::vector<glm::vec2> world;
    world.reserve(polygon.points.size());
    const Transform& transform = GetTransform();
    for (const glm::vec2& point : polygon.points)
        world.push_back(glm::vec2(transform.TransformPoint({ point, 0.0f })));
    return world;
}

void NavObstacle::OnEnable()
{
    if (!surface)
        surface = GetScene().FindFirst<NavSurface>();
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
