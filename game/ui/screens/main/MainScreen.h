#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/screens/ScreenBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Framework::GameModes {
class GameModeManager;
}
namespace Modules::Framework::UI::Screens {
class ScreenManager;
}

namespace Modules::Game::UI::Screens::Main {

// The screen over the map in the main mode: the balances at the top, settings top right, the dream
// board bottom left (the quest book goes bottom right). Its controls call these operations; each
// does nothing when the manager it needs is missing.
class MainScreen : public Framework::UI::Screens::ScreenBehaviour {
public:
    void ShowQuestBook();
    void ShowSettings();
    void ShowFakeGame();
    void ShowMergeScreen();
    void ShowMergeGame();

    static void Reflect(Engine::TypeBuilder<MainScreen>& type);

protected:
    // The managers are looked up here: a control may be pressed in the frame the screen first
    // shows, before its first frame.
    void OnCreate() override;

private:
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
    Engine::Ref<Framework::GameModes::GameModeManager> gameModeManager;
};

} // namespace Modules::Game::UI::Screens::Main
