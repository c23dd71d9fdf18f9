#pragma once

#include "framework/ui/popups/PopupArgs.h"

namespace Modules::Game::QuestSystem::DataObjects {

class QuestChapterDefinition;

// What the quest manager hands to the chapter start popup.
class ChapterStartPopupArgs : public ::Framework::UI::Popups::PopupArgs {
public:
    explicit ChapterStartPopupArgs(const QuestChapterDefinition* questChapterDefinition)
        : questChapterDefinition(questChapterDefinition)
    {
    }
    const QuestChapterDefinition* const questChapterDefinition;
};

} // namespace Modules::Game::QuestSystem::DataObjects
