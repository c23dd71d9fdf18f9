#pragma once

#include "engine/core/Ref.h"
#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Framework::UI::Popups {
class PopupManager;
}

namespace Modules::Game::QuestSystem::Handlers {

// Shows one dialogue line in the story popup and finishes when the player has tapped it away.
class QuestStepStoryHandler : public QuestStepHandler {
public:
    // The popup's tap: hides the popup and finishes the step.
    void OnProceed();

protected:
    void OnStart() override;

private:
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
};

} // namespace Modules::Game::QuestSystem::Handlers
