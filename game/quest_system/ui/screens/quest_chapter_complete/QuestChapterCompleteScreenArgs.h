/*
 * Carries the chapter from whoever opens the chapter complete screen to that screen's Init, which
 * recognises this type by a dynamic cast.
 */
#pragma once

#include "framework/ui/screens/ScreenArgs.h"

namespace Modules::Game::QuestSystem::DataObjects {
class QuestChapterDefinition;
}

namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterComplete {

class QuestChapterCompleteScreenArgs : public Framework::UI::Screens::ScreenArgs {
public:
    explicit QuestChapterCompleteScreenArgs(const DataObjects::QuestChapterDefinition* questChapterDefinition)
        : questChapterDefinition(questChapterDefinition)
    {
    }
    // Not owned: the screen copies this pointer, so the definition must outlive both.
    const DataObjects::QuestChapterDefinition* const questChapterDefinition;
};

} // namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterComplete
