#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/screens/ScreenBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::GameModes {
class GameModeManager;
}
namespace Modules::Framework::UI::Widgets::SubmitButton {
class SubmitButton;
}

namespace Modules::Framework::UI::Screens::Login {

// The title screen: Play goes to the map. The sign-in button is there for a social-network sign-in
// that the game does not offer yet; nothing is attached to it.
class LoginScreen : public ScreenBehaviour {
public:
    Engine::Ref<GameModes::GameModeManager> gameModeManager;
    Engine::Ref<Widgets::SubmitButton::SubmitButton> submitButtonPlay;
    Engine::Ref<Widgets::SubmitButton::SubmitButton> submitButtonSignIn;

    // Bound to the Play button in content. Every press switches, also a second one.
    void Play();

    static void Reflect(Engine::TypeBuilder<LoginScreen>& type);

protected:
    void OnStart() override;
};

} // namespace Modules::Framework::UI::Screens::Login
