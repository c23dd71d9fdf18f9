#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupBehaviour.h"

#include <string>

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::GameModes {
class GameModeManager;
}
namespace Modules::Framework::Legal::Managers {
class LegalManager;
}
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::UI::Widgets {
class CheckButton;
}
namespace Modules::Framework::UI::Widgets::StateButton {
class StateButton;
}

namespace Framework::UI::Popups::Legal {

// The consent dialog: a title, a note that links to the terms of service and the privacy policy, a
// check box and the confirm button. The check box switches the button on and off; the button's
// completed click stores both confirmations and moves on to the title screen. A state button that
// is off does not complete its click, so ticking the box is the precondition of confirming.
class PopupLegal : public PopupBehaviour {
public:
    static constexpr const char* PlaceholderTermsOfService = "{urlTos}";
    static constexpr const char* PlaceholderPrivacy = "{urlPrivacy}";

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> noteText;
    Engine::Ref<Modules::Framework::UI::Widgets::StateButton::StateButton> stateButton;
    // The consent box. The popup opens with it unticked and the confirm button off, whatever the
    // template's images start as.
    Engine::Ref<Modules::Framework::UI::Widgets::CheckButton> checkButton;
    Engine::Ref<Modules::Framework::Legal::Managers::LegalManager> legalManager;
    Engine::Ref<Modules::Framework::Localization::LocalizationManager> localizationManager;
    Engine::Ref<Modules::Framework::GameModes::GameModeManager> gameModeManager;

    // Bound to the check box's onCheck and onUncheck.
    void OnCheck();
    void OnUncheck();
    // Bound to the confirm button's onClickComplete.
    void OnClick();
    // The terms must be answered: the back key does not dismiss the consent.
    bool Back() override { return false; }

    // The note with every "{urlTos}" and then every "{urlPrivacy}" replaced by the addresses.
    static std::string FillInAddresses(std::string note, const std::string& termsOfServiceUrl,
                                       const std::string& privacyUrl);

    static void Reflect(Engine::TypeBuilder<PopupLegal>& type);

protected:
    void OnStart() override;

private:
    std::string GetLoca(const std::string& key) const;
};

} // namespace Framework::UI::Popups::Legal
