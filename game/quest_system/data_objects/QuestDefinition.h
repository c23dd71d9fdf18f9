#pragma once

#include "engine/content/Asset.h"
#include "framework/currency/data_objects/CurrencyQuantity.h"
#include "game/quest_system/data_objects/QuestEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::QuestSystem::DataObjects {

namespace Steps {
class QuestStepDefinition;
}

// One quest of the story: what the quest book shows of it, the rule that unlocks it, its price and
// the steps it plays, in order. A null entry in the steps ends the quest there.
class QuestDefinition : public Engine::Asset {
public:
    std::string questId; // unique over all chapters
    std::string title;   // localization key (quest book)
    std::string slug;    // localization key of the line shown when the quest is complete
    std::string slot;    // sprite: the frame of the quest book item
    std::string thumbnail;
    QuestType questType = QuestType::Normal;
    QuestUnlockCondition questUnlockCondition = QuestUnlockCondition::UnlockAtChapterStart;
    // Quests that must all be complete before this one unlocks (with UnlockOnComplete).
    std::vector<std::string> unlockOnComplete;
    Framework::Currency::DataObjects::CurrencyQuantity costs;
    std::vector<std::shared_ptr<const Steps::QuestStepDefinition>> steps;

    bool IsHidden() const { return questType == QuestType::Hidden; }
    bool IsNormal() const { return questType == QuestType::Normal; }

    // The step at the zero-based index; null outside the list and for an empty entry.
    const Steps::QuestStepDefinition* FindStep(int stepId) const;
    int NumSteps() const { return static_cast<int>(steps.size()); }

    static void Reflect(Engine::TypeBuilder<QuestDefinition>& type);
};

} // namespace Modules::Game::QuestSystem::DataObjects
