/*
 * Connects the title screen to the game modes: OnStart looks up the scene's mode manager once, and
 * Play asks it to switch to "main".
 */
#include "framework/ui/screens/login/LoginScreen.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/widgets/SubmitButton.h"

namespace Modules::Framework::UI::Screens::Login {

void LoginScreen::OnStart() { gameModeManager = GetScene().FindFirst<GameModes::GameModeManager>(); }

void LoginScreen::Play()
{
    // Without a manager, or once it is gone, a press does nothing.
    if (GameModes::GameModeManager* manager = gameModeManager.Get())
        manager->SwitchTo("main", nullptr);
}

void LoginScreen::Reflect(Engine::TypeBuilder<LoginScreen>& type)
{
    type.Field("submitButtonPlay", &LoginScreen::submitButtonPlay)
        .Field("submitButtonSignIn", &LoginScreen::submitButtonSignIn)
        .Method("Play", &LoginScreen::Play);
}

} // namespace Modules::Framework::UI::Screens::Login
