#pragma once

#include "framework/ui/popups/PopupArgs.h"

namespace Modules::Game::QuestSystem::DataObjects {

class QuestChapterDefinition;

// What the quest manager hands to the chapter complete popup.
class ChapterCompletePopupArgs : public ::Framework::UI::Popups::PopupArgs {
public:
    explicit ChapterCompletePopupArgs(const QuestChapterDefinition* questChapterDefinition)
        : questChapterDefinition(questChapterDefinition)
    {
    }
    const QuestChapterDefinition* const questChapterDefinition;
};

} // namespace Modules::Game::QuestSystem::DataObjects
