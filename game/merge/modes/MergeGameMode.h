#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "framework/game_modes/GameModeBehaviour.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::UI::Screens {
class ScreenManager;
}

namespace Modules::Game::Modes::Merge {

// The mode "merge": switches to the board's own camera, shows the loading screen for a moment and
// then the merge screen. Leaving the mode within the loading time never shows the board.
class MergeGameMode : public Framework::GameModes::GameModeBehaviour {
public:
    std::string loadingScreenId = "mergeLoading";
    float loadingDuration = 2.0f;
    std::string screenId = "merge";
    // The objects the board hides while it is shown (the world map). The board does not show them
    // again: the mode that owns them does when it becomes active.
    std::vector<Engine::Ref<Engine::SceneObject>> hiddenWhileActive;

    void Init() override;
    void Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args) override;
    void Deactivate() override;
    // The back key: home to "main", saving the board first as its home button does. While the
    // guided first visit holds the board, only at the step that shows the way home: at any other step
    // the visit stays as it is, and the back key asks whether to quit instead.
    bool Back() override;

    static void Reflect(Engine::TypeBuilder<MergeGameMode>& type);

private:
    Engine::Routine ProceedToMergeGame();
    void SetCameraActive(bool isActive);

    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
    Engine::Ref<Engine::SceneObject> mergeGameCamera;
};

} // namespace Modules::Game::Modes::Merge
