#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::UI::Screens {
class ScreenManager;
}
namespace Modules::Framework::UI::Utilities {
class ImageFadeComponent;
}
namespace Modules::Framework::UI::Widgets::ProgressBar {
class ProgressBar;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestDefinition;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestManager;
}

namespace Modules::Game::QuestSystem::UI::Popups::QuestComplete {

// "quest_complete": celebrates a finished quest with its picture and closing line, and fills the
// chapter's progress bar from where it stood before the quest to where it stands now, at the speed
// that would take it from empty to the new progress in `duration` seconds. A tap anywhere (also
// before the bar is full) finishes the quest, once.
class QuestCompletePopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    Engine::Ref<Managers::QuestManager> questManager;
    Engine::Ref<Framework::UI::Screens::ScreenManager> screenManager;
    float duration = 2.0f;
    const DataObjects::QuestDefinition* questDefinition = nullptr;
    Engine::Ref<Framework::UI::Utilities::ImageFadeComponent> flare;
    Engine::Ref<Engine::Image> thumbnail;
    Engine::Ref<Engine::Label> slug;
    Engine::Ref<Framework::UI::Widgets::ProgressBar::ProgressBar> progressBar;
    Engine::Ref<Engine::Label> progressLabel;
    bool didComplete = false;

    void Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args) override;

    static void Reflect(Engine::TypeBuilder<QuestCompletePopup>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::Routine RunProgress();
};

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestComplete
