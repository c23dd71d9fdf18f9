/*
 * Looks up the screen and notification managers once in Init, then shows the configured screen and
 * requests the login notifications on every activation. Init has to run before Activate, which
 * skips whichever manager was not found.
 */
#include "game/modes/login/LoginGameMode.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/notifications/LoginNotificationManager.h"
#include "framework/ui/screens/ScreenManager.h"

namespace Modules::Game::Modes::Login {

void LoginGameMode::Init()
{
    GameModeBehaviour::Init();
    screenManager = GetScene().FindFirst<Framework::UI::Screens::ScreenManager>();
    loginNotificationManager = GetScene().FindFirst<Framework::LoginNotifications::LoginNotificationManager>();
}

void LoginGameMode::Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args)
{
    GameModeBehaviour::Activate(std::move(args));
    if (auto* screens = screenManager.Get())
        screens->Show(screenId, nullptr);
    // Independent of the screen: the notifications are requested even when no screen manager
    // exists.
    if (auto* reminders = loginNotificationManager.Get())
        reminders->SendLoginNotifications();
}

void LoginGameMode::Reflect(Engine::TypeBuilder<LoginGameMode>& type)
{
    type.Field("screenId", &LoginGameMode::screenId);
}

} // namespace Modules::Game::Modes::Login
