/*
 * Drives the order slots as a group and holds the lookup, validation and reflection of the goals
 * they work through. The board is attached first and passed on to the slots; after that, an update
 * lets each live slot count its items and then copies the goal numbers into the board record.
 * Slots call back into the same update when they are pressed or bring out a goal, so it guards
 * itself against nesting.
 */
#include "game/merge/MergeQuestManager.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/MergeQuestSlotScriptable.h"
#include "game/merge/ResourceClass.h"

namespace Modules::Game::Merge {

void MergeQuestManager::OnDestroy()
{
    onQuestCompleted.RemoveAllListeners();
    onShowQuestCompleted.RemoveAllListeners();
}

void MergeQuestManager::AttachBoard(MergeGameManager& board, TileManager* tiles)
{
    mergeManager = &board;
    // A slot that no longer resolves is skipped but keeps its place in the list, because positions
    // are what tie slots to record entries.
    for (const Engine::Ref<MergeQuestSlot>& slot : slots)
        if (MergeQuestSlot* live = slot.Get())
            live->AttachBoard(board, tiles, *this);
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
        // Cleared before the pass, not after it, so that a request raised by a slot during the
        // pass survives to the loop condition and causes one more pass. Several requests within
        // one pass collapse into a single repeat.
        isUpdateRequested = false;
        for (const Engine::Ref<MergeQuestSlot>& slot : slots)
            if (MergeQuestSlot* live = slot.Get())
                live->CheckForUpdate();
        if (MergeGameManager* manager = mergeManager.Get()) {
            BoardRecordKeeper& record = manager->GetBoardRecord();
            // Room for all positions is made before the writes by index. A slot that is gone
            // writes nothing, so its entry is not overwritten here.
            record.ReserveSlots(slots.size());
            for (size_t i = 0; i < slots.size(); ++i)
                if (const MergeQuestSlot* live = slots[i].Get())
                    record.SetSlotLevel(i, live->currentSlotLevel);
        }
    } while (isUpdateRequested);
    isUpdating = false;
}

bool MergeQuestManager::IsWanted(const ResourceData& itemData) const
{
    for (const Engine::Ref<MergeQuestSlot>& slot : slots) {
        const MergeQuestSlot* live = slot.Get();
        // HasGoals must come before GetRequiredItemData, which dereferences slotInfo without a
        // test. An inactive slot is between goals and wants nothing.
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
    // Goal numbers start at 1 and may come from outside the range: with 5 goals, 9 gives goal 5 at
    // index 4, and 0 gives goal 1. The inner max keeps the upper bound from falling below the
    // lower one, which std::clamp requires. The list itself must not be empty.
    const int clamped = std::clamp(number, 1, std::max(GetGoalCount(), 1));
    return goals[static_cast<size_t>(clamped - 1)];
}

ResourceData MergeQuestSlotScriptable::RequiredItemData(int number) const
{
    const MergeQuest& goal = GetGoal(number);
    return ResourceData(goal.resourceClass.get(), goal.levelOfResource, true);
}

namespace {

// An order slot has goals, and each asks for a positive number of items of a level that their class
// has and pays no negative dream points.
void CheckOrderSlot(const MergeQuestSlotScriptable& slot, Engine::LoadContext& context, const std::string& path)
{
    // Written as a negated comparison so that NaN is rejected too; refillTime < 0 would let it
    // pass.
    if (!(slot.refillTime >= 0.0f))
        context.Fail(path + "/refillTime", "a time of 0 seconds or more");
    if (slot.goals.empty())
        context.Fail(path + "/goals", "at least one goal");
    for (size_t i = 0; i < slot.goals.size(); ++i) {
        const MergeQuest& goal = slot.goals[i];
        const std::string goalPath = path + "/goals/" + std::to_string(i);
        // The class is checked first because the level check asks it which levels it has.
        if (!goal.resourceClass)
            context.Fail(goalPath + "/resourceClass", "an item class");
        if (!goal.resourceClass->HasLevel(goal.levelOfResource))
            context.Fail(goalPath + "/levelOfResource", "a level from 1 to " + std::to_string(goal.resourceClass->GetTopLevel()) + " of " +
                                                            goal.resourceClass->name);
        if (goal.requiredAmount <= 0)
            context.Fail(goalPath + "/requiredAmount", "an amount above 0");
        if (goal.givenDreamPoints < 0)
            context.Fail(goalPath + "/givenDreamPoints", "a reward of 0 dream points or more");
    }
}

} // namespace

void MergeQuestSlotScriptable::Reflect(Engine::TypeBuilder<MergeQuestSlotScriptable>& type)
{
    type.Field("refillTime", &MergeQuestSlotScriptable::refillTime)
        .Field("goals", &MergeQuestSlotScriptable::goals)
        .Check(CheckOrderSlot);
}

} // namespace Modules::Game::Merge
