/*
 * Runs the update pass over the order slots and copies their goal numbers into the board record,
 * so that a later save can store them. Slots call back into the manager when a goal is fulfilled
 * or brought out, and such calls during a pass are turned into one more pass. The goal lookups by
 * number that the slots depend on are defined here too.
 */
#include "game/merge/MergeQuestManager.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/MergeQuestSlotScriptable.h"
#include "game/merge/ResourceClass.h"

namespace Modules::Game::Merge {

MergeQuestManager* MergeQuestManager::Instance = nullptr;

void MergeQuestManager::OnCreate() { Instance = this; }

void MergeQuestManager::OnDestroy()
{
    onQuestCompleted.RemoveAllListeners();
    onShowQuestCompleted.RemoveAllListeners();
    // Another manager may have registered itself since; its registration must survive this one's
    // end.
    if (Instance == this)
        Instance = nullptr;
}

void MergeQuestManager::CheckForUpdate()
{
    // An update can start another (ticking removes nothing, but fulfilment does); run them one after
    // the other instead of nested.
    if (isUpdating) {
        isUpdateRequested = true;
        return;
    }
    isUpdating = true;
    do {
        // Cleared before the slots run, so a request made during this pass is kept and causes
        // another. The loop ends after the first pass without a request.
        isUpdateRequested = false;
        for (const Engine::Ref<MergeQuestSlot>& slot : slots)
            if (MergeQuestSlot* live = slot.Get())
                live->CheckForUpdate();
        MergeGameManager* manager = GetScene().FindFirst<MergeGameManager>();
        if (manager) {
            std::vector<int>& levels = manager->GetRecord().slotLevels;
            // Missing entries start at goal 1. The list is never shortened, so entries beyond the
            // authored slots stay as they were.
            if (levels.size() < slots.size())
                levels.resize(slots.size(), 1);
            // A slot that no longer exists leaves its stored number untouched.
            for (size_t i = 0; i < slots.size(); ++i)
                if (const MergeQuestSlot* live = slots[i].Get())
                    levels[i] = live->currentSlotLevel;
        }
    } while (isUpdateRequested);
    isUpdating = false;
}

bool MergeQuestManager::IsWanted(const ResourceData& itemData) const
{
    // Inactive slots do not count, which is why NextGoalEnum deactivates its slot before asking.
    // HasGoals must come before GetRequiredItemData, which reads slotInfo unchecked.
    for (const Engine::Ref<MergeQuestSlot>& slot : slots) {
        const MergeQuestSlot* live = slot.Get();
        if (live && live->isActive && live->HasGoals() && live->GetRequiredItemData() == itemData)
            return true;
    }
    return false;
}

void MergeQuestManager::Reflect(Engine::TypeBuilder<MergeQuestManager>& type)
{
    type.Field("slots", &MergeQuestManager::slots).Field("onQuestCompleted", &MergeQuestManager::onQuestCompleted);
}

void MergeQuest::Reflect(Engine::TypeBuilder<MergeQuest>& type)
{
    type.Field("resourceClass", &MergeQuest::resourceClass)
        .Field("levelOfResource", &MergeQuest::levelOfResource)
        .Field("requiredAmount", &MergeQuest::requiredAmount)
        .Field("givenDreamPoints", &MergeQuest::givenDreamPoints);
}

const MergeQuest& MergeQuestSlotScriptable::GetGoal(int number) const
{
    // With three goals, number 0 gives the first and 7 the third. The inner max only keeps the
    // clamp bounds in order; callers need at least one goal, which HasGoals tells.
    const int clamped = std::clamp(number, 1, std::max(GetGoalCount(), 1));
    return goals[static_cast<size_t>(clamped - 1)];
}

ResourceData MergeQuestSlotScriptable::RequiredItemData(int number) const
{
    const MergeQuest& goal = GetGoal(number);
    return ResourceData(goal.resourceClass.get(), goal.levelOfResource, true);
}

void MergeQuestSlotScriptable::Reflect(Engine::TypeBuilder<MergeQuestSlotScriptable>& type)
{
    type.Field("refillTime", &MergeQuestSlotScriptable::refillTime).Field("goals", &MergeQuestSlotScriptable::goals);
}

} // namespace Modules::Game::Merge
