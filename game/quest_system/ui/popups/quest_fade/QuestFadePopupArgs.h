#pragma once

#include "framework/ui/popups/PopupArgs.h"

namespace Modules::Game::QuestSystem::DataObjects::Steps {
class QuestStepFade;
}

namespace Modules::Game::QuestSystem::UI::Popups::QuestFade {

// The fade step whose text and fade the popup shows.
class QuestFadePopupArgs : public ::Framework::UI::Popups::PopupArgs {
public:
    explicit QuestFadePopupArgs(const DataObjects::Steps::QuestStepFade* questStepFade) : questStepFade(questStepFade) {}
    const DataObjects::Steps::QuestStepFade* const questStepFade;
};

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestFade
