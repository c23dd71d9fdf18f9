#pragma once

#include "engine/core/Ref.h"
#include "framework/game_modes/GameModeBehaviour.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::LoginNotifications {
class LoginNotificationManager;
}
namespace Modules::Framework::UI::Screens {
class ScreenManager;
}

namespace Modules::Game::Modes::Login {

// The title screen's mode: shows the login screen and schedules tomorrow's reminders. The screen's
// Play button goes on to "main".
class LoginGameMode : public Framework::GameModes::GameModeBehaviour {
public:
    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
    // May be absent: then nothing is scheduled.
    Engine::Ref<Framework::LoginNotifications::LoginNotificationManager> loginNotificationManager;
    std::string screenId;

    void Init() override;
    void Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args) override;

    static void Reflect(Engine::TypeBuilder<LoginGameMode>& type);
};

} // namespace Modules::Game::Modes::Login
