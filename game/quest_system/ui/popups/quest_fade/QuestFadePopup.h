#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::UI::Utilities {
class ImageFadeComponent;
class TextFadeComponent;
} // namespace Modules::Framework::UI::Utilities
namespace Modules::Game::QuestSystem::DataObjects::Steps {
class QuestStepFade;
}

namespace Modules::Game::QuestSystem::UI::Popups::QuestFade {

// "quest_fade": darkens the map with a line of text. Its text is set once, on its first frame, from
// the step it was shown for; a later fade step that finds the popup still shown fades it again with
// its own settings and keeps that text. Taps do nothing: the fade step hides it.
class QuestFadePopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    const DataObjects::Steps::QuestStepFade* questStepFade = nullptr;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Framework::UI::Utilities::ImageFadeComponent> fadeBackground;
    Engine::Ref<Framework::UI::Utilities::TextFadeComponent> fadeText;

    void Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args) override;
    // Fades background and text from the step's alphaStart to its alphaEnd over its fadeDuration.
    void StartFade();

    static void Reflect(Engine::TypeBuilder<QuestFadePopup>& type);

protected:
    void OnStart() override;
};

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestFade
