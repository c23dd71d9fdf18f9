/*
 * Keeps an authored map and a list of obstacles, and merges the two when the map is asked for.
 * Changes only mark the merged map stale; GetMap does the building and keeps the result for later
 * calls. When no live obstacle is left to cut out, it hands out the authored map itself.
 */
#include "engine/nav/NavSurface.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMap.h"
#include "engine/nav/NavObstacle.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

void NavSurface::SetMap(std::shared_ptr<const NavMap> newMap)
{
    map = std::move(newMap);
    isCombinedStale = true;
}

void NavSurface::AddObstacle(NavObstacle& obstacle)
{
    if (std::find(obstacles.begin(), obstacles.end(), Ref<NavObstacle>(obstacle)) == obstacles.end())
        obstacles.emplace_back(obstacle);
    isCombinedStale = true;
}

void NavSurface::RemoveObstacle(NavObstacle& obstacle)
{
    const Ref<NavObstacle> gone(obstacle);
    std::erase_if(obstacles, [&](const Ref<NavObstacle>& entry) { return entry == gone || !entry; });
    isCombinedStale = true;
}

const NavMap* NavSurface::GetMap() const
{
    if (!map || map->IsEmpty())
        return map.get();
    // The map field is public and filled by reflection, so it can change without SetMap; comparing
    // the pointers catches that.
    if (combinedFrom != map)
        isCombinedStale = true;
    if (!isCombinedStale)
        return combined ? combined.get() : map.get();
    // Cleared before building, so the early returns below also count as the answer and a failure
    // is not built and logged again on each call.
    isCombinedStale = false;
    combinedFrom = map;
    combined.reset();
    std::vector<std::vector<glm::vec2>> authored;
    for (size_t i = 0; i < map->GetObstacleCount(); ++i)
        authored.push_back(map->GetObstacle(i));
    std::vector<const NavObstacle*> live;
    for (const Ref<NavObstacle>& obstacle : obstacles)
        if (const NavObstacle* found = obstacle.Get(); found && found->IsActiveAndEnabled())
            live.push_back(found);
    auto built = std::make_shared<NavMap>();
    // An obstacle that does not fit the map (outside its master polygon) is left out with an error;
    // the others still count.
    while (!live.empty()) {
        std::vector<std::vector<glm::vec2>> polygons = authored;
        for (const NavObstacle* obstacle : live)
            polygons.push_back(obstacle->GetWorldPolygon());
        const auto error = built->Build(map->GetMaster(), std::move(polygons));
        if (!error)
            break;
        // Build numbers the authored obstacles first: with 3 of them, polygon 4 is live[1]. The
        // master (-1) or an authored obstacle gives a negative index, where leaving out live
        // obstacles would not help.
        const int index = error->polygon - static_cast<int>(authored.size());
        if (index < 0 || index >= static_cast<int>(live.size()))
            return map.get();
        Log::Error("Navigation obstacle " + live[static_cast<size_t>(index)]->GetSceneObject().GetName() +
                   " left out: expected " + error->message);
        live.erase(live.begin() + index);
    }
    if (live.empty())
        return map.get();
    combined = std::move(built);
    return combined.get();
}

void NavSurface::Reflect(TypeBuilder<NavSurface>& type) { type.Field("map", &NavSurface::map); }

} // namespace Engine
