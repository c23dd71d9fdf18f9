#pragma once

#include "engine/core/Ref.h"
#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Framework::UI::Popups {
class PopupManager;
}
namespace Modules::Game::QuestSystem::DataObjects::Steps {
class QuestStepFade;
}

namespace Modules::Game::QuestSystem::Handlers {

// Darkens the map with a line of text for the step's duration. A fade that leaves the popup shown
// hands it to the next fade step, which fades it again and keeps its text.
class QuestStepFadeHandler : public QuestStepHandler {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    double timeToWait = 0.0; // game time at which the step ends
    bool isWaiting = false;
    const DataObjects::Steps::QuestStepFade* questStepFade = nullptr;
    Engine::Ref<::Framework::UI::Popups::PopupManager> popupManager;
};

} // namespace Modules::Game::QuestSystem::Handlers
