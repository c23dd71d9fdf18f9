/*
 * Builds a square ring of walkable ground and hands it to the scene's navigation surface, adding a
 * surface to its own object when the scene has none.
 */
#include "game/character/CustomMapProvider.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMap.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Scene.h"

void CustomMapProvider::OnEnable()
{
    Engine::NavSurface* surface = GetScene().FindFirst<Engine::NavSurface>();
    if (!surface)
        surface = &GetSceneObject().AddComponent<Engine::NavSurface>();
    auto map = std::make_shared<Engine::NavMap>();
    const auto error = map->Build({ { -10, -10 }, { 10, -10 }, { 10, 10 }, { -10, 10 } },
                                  { { { -5, -5 }, { -5, 5 }, { 5, 5 }, { 5, -5 } } });
    if (error) {
        Engine::Log::Error("Custom navigation map: " + error->message);
        return;
    }
    // Reached only after a successful build, so a failed one leaves the surface's map as it was.
    surface->SetMap(std::move(map));
}
