#pragma once

#include "framework/ui/popups/PopupArgs.h"

namespace Modules::Game::QuestSystem::DataObjects {

class QuestDefinition;

// What the quest manager hands to the quest complete popup.
class QuestCompletePopupArgs : public ::Framework::UI::Popups::PopupArgs {
public:
    explicit QuestCompletePopupArgs(const QuestDefinition* questDefinition) : questDefinition(questDefinition) {}
    const QuestDefinition* const questDefinition;
};

} // namespace Modules::Game::QuestSystem::DataObjects
