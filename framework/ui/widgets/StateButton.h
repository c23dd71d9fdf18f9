#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/widgets/SubmitButton.h"

#include <string>

namespace Engine {
class Image;
}

namespace Modules::Framework::UI::Widgets::StateButton {

// A SubmitButton that can look switched off (a settings toggle, an "accept" button before the box is
// ticked). A click is always reported through onClick; only an enabled state button plays the press
// animation and completes.
//   {"type": "StateButton", "button": "@button", "background": "@bg",
//    "spriteEnabled": "shape:panel?...&fill=%232BB3A3", "spriteDisabled": "shape:panel?...&fill=%23A0A0A0"}
class StateButton : public SubmitButton::SubmitButton {
public:
    static void Reflect(Engine::TypeBuilder<StateButton>& type);

    Engine::Ref<Engine::Image> background;
    std::string spriteEnabled;
    std::string spriteDisabled;

    bool IsButtonEnabled() const { return isButtonEnabled; }
    // Stores the state and shows it on the background at once.
    void SetButtonEnabled(bool enabled);

    void OnClick() override;

protected:
    void OnStart() override;

private:
    void UpdateBackground();

    bool isButtonEnabled = true;
};

} // namespace Modules::Framework::UI::Widgets::StateButton
