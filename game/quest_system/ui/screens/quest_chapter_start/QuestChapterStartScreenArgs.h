/*
 * Carries the chapter from whoever opens the chapter start screen to that screen's Init, which
 * recognises this type by a dynamic cast.
 */
#pragma once

#include "framework/ui/screens/ScreenArgs.h"

namespace Modules::Game::QuestSystem::DataObjects {
class QuestChapterDefinition;
}

namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterStart {

class QuestChapterStartScreenArgs : public Framework::UI::Screens::ScreenArgs {
public:
    explicit QuestChapterStartScreenArgs(const DataObjects::QuestChapterDefinition* questChapterDefinition)
        : questChapterDefinition(questChapterDefinition)
    {
    }
    // Fixed at construction and not owned; the definition must outlive the screen that copies the
    // pointer.
    const DataObjects::QuestChapterDefinition* const questChapterDefinition;
};

} // namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterStart
