#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Modules::Game::Modes {

// The modes switch cameras and screens on and off, so their searches look at inactive objects too.
template <class T>
T* FindIncludingInactive(const Engine::Scene& scene)
{
    for (Engine::SceneObject* root : scene.GetRoots())
        if (T* found = root->FindComponentInChildren<T>(true))
            return found;
    return nullptr;
}

inline void SetObjectActive(Engine::Component* component, bool isActive)
{
    if (component)
        component->GetSceneObject().SetActive(isActive);
}

} // namespace Modules::Game::Modes
