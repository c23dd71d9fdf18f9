/*
 * Gives access to a quest's steps by index and maps the quest's fields to their content names.
 */
#include "game/quest_system/data_objects/QuestDefinition.h"

#include "engine/reflection/FieldCodec.h"
#include "game/quest_system/data_objects/steps/QuestStepDefinition.h"

namespace Modules::Game::QuestSystem::DataObjects {

const Steps::QuestStepDefinition* QuestDefinition::FindStep(int stepId) const
{
    // The range check comes before the cast, since -1, the index before the first step, would
    // otherwise become a huge size_t. With three steps, 0 to 2 are read and 3 gives null, the same
    // answer as an empty entry.
    if (stepId < 0 || stepId >= NumSteps())
        return nullptr;
    return steps[static_cast<size_t>(stepId)].get();
}

void QuestDefinition::Reflect(Engine::TypeBuilder<QuestDefinition>& type)
{
    type.Field("questId", &QuestDefinition::questId)
        .Field("title", &QuestDefinition::title)
        .Field("slug", &QuestDefinition::slug)
        .Field("slot", &QuestDefinition::slot)
        .Field("thumbnail", &QuestDefinition::thumbnail)
        .Field("questType", &QuestDefinition::questType)
        .Field("questUnlockCondition", &QuestDefinition::questUnlockCondition)
        .Field("unlockOnComplete", &QuestDefinition::unlockOnComplete)
        .Field("costs", &QuestDefinition::costs)
        .Field("steps", &QuestDefinition::steps);
}

} // namespace Modules::Game::QuestSystem::DataObjects
