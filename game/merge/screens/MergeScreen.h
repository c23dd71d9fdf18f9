#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/screens/ScreenBehaviour.h"

#include <glm/glm.hpp>

#include <optional>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {
class MergeGameManager;
}

namespace Modules::Game::UI::Screens::Merge {

// The merge screen: carries the whole board. Showing it starts the board (the first show after the
// app starts loads it); every later show resumes what stopped while it was hidden.
class MergeScreen : public Framework::UI::Screens::ScreenBehaviour {
public:
    // The parent of the board's tiles; its 3D rotation draws the board as a diamond.
    Engine::Ref<Engine::SceneObject> tilesHolder;

    void Show() override;

    bool IsFirstLaunch() const { return isFirstLaunch; }

    // Where the tile holder goes on a wide display (aspect = width / height); nothing below 1.5,
    // where the authored placement stays.
    struct Placement {
        glm::vec2 anchoredPosition;
        glm::vec3 eulerAngles;
    };
    static std::optional<Placement> FindPlacementForAspect(float aspect);

    static void Reflect(Engine::TypeBuilder<MergeScreen>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Game::Merge::MergeGameManager> mergeManager;
    bool isFirstLaunch = true;
};

} // namespace Modules::Game::UI::Screens::Merge
