#pragma once

#include "framework/ui/popups/PopupArgs.h"

#include <functional>
#include <utility>

namespace Modules::Game::QuestSystem::DataObjects::Steps {
class QuestStepStory;
}

namespace Modules::Game::UI::Panels::QuestStory {

// The dialogue line to show and whom to tell once the player has tapped it away.
class QuestStoryPopupArgs : public ::Framework::UI::Popups::PopupArgs {
public:
    QuestStoryPopupArgs(const QuestSystem::DataObjects::Steps::QuestStepStory* questStepStory, std::function<void()> onProceed)
        : questStepStory(questStepStory), onProceed(std::move(onProceed))
    {
    }
    const QuestSystem::DataObjects::Steps::QuestStepStory* const questStepStory;
    std::function<void()> onProceed; // may be empty
};

} // namespace Modules::Game::UI::Panels::QuestStory
