/*
 * Runs one order slot from counting its wanted items to delivering them and bringing out the next
 * goal. An update ticks and counts the items; a press then takes enough resting ones, pays the
 * reward, sends them flying to the card and starts a chain of routines that shrinks the display,
 * counts down and expands it again. The phase, the active flag and the interrupted countdown are
 * kept in members, so Resume can pick the chain up where it was cut off. AttachBoard has to run
 * before updates or presses have any effect.
 */
#include "game/merge/MergeQuestSlot.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/merge/BoardMessages.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeQuestManager.h"
#include "game/merge/MergeQuestSlotScriptable.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/ResourceDataObject.h"
#include "game/merge/TileManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Modules::Game::Merge {
namespace {

// Length of the slot's shrink and expand animations.
constexpr double SlotAnimationSeconds = 0.3;

// Sets or clears the check mark on the live items of one identity; without tiles or a matching
// list there is nothing to do.
void TickAll(TileManager* tiles, const ResourceData& identity, bool value)
{
    if (!tiles)
        return;
    if (const TileManager::ResourceList* list = tiles->FindResources(identity))
        for (const Engine::Ref<Resource>& item : *list)
            if (Resource* resource = item.Get())
                resource->SetCheckMark(value);
}

} // namespace

void MergeQuestSlot::OnCreate()
{
    if (!animator)
        animator = GetSceneObject().FindComponent<Engine::Animator>();
}

void MergeQuestSlot::OnStart() { UpdateSlotUI(); }

// Drops the handle of a routine started before the slot was disabled. Resume starts a new one only
// when this handle is null, so a stale handle would leave the slot stuck between goals.
void MergeQuestSlot::OnEnable() { sequence = {}; }

MergeGameManager* MergeQuestSlot::FindManager() const { return mergeGameManager.Get(); }

void MergeQuestSlot::AttachBoard(MergeGameManager& board, TileManager* tiles, MergeQuestManager& quests)
{
    mergeGameManager = &board;
    tileManager = tiles;
    questManager = &quests;
}

bool MergeQuestSlot::HasGoals() const { return slotInfo && slotInfo->GetGoalCount() > 0; }

// Callers must know that slotInfo is set, normally through HasGoals; there is no test here.
const MergeQuest& MergeQuestSlot::GetCurrentGoal() const { return slotInfo->GetGoal(currentSlotLevel); }

ResourceData MergeQuestSlot::GetRequiredItemData() const { return slotInfo->RequiredItemData(currentSlotLevel); }

void MergeQuestSlot::UpdateSlotUI()
{
    if (!HasGoals())
        return;
    const MergeQuest& goal = GetCurrentGoal();
    requiredAmountText = "\u00D7" + std::to_string(goal.requiredAmount);
    if (Engine::Label* label = requiredAmountLabel.Get())
        label->SetText(requiredAmountText);
    rewardText = std::to_string(goal.givenDreamPoints);
    if (Engine::Label* label = rewardLabel.Get())
        label->SetText(rewardText);
    // When the class has no tier for the level, the icon keeps its previous sprite and color.
    if (Engine::Image* icon = questIcon.Get())
        if (const ResourceTier* tier = goal.resourceClass ? goal.resourceClass->FindTier(goal.levelOfResource) : nullptr) {
            icon->SetSprite(tier->sprite);
            icon->SetColor(tier->color);
        }
}

void MergeQuestSlot::ShowTimer(bool isShown)
{
    isTimerShown = isShown;
    // The timer and the goal display take turns: showing one hides the other.
    if (Engine::Label* label = timerLabel.Get())
        label->GetSceneObject().SetActive(isShown);
    if (Engine::SceneObject* display = slotDisplayHolder.Get())
        display->SetActive(!isShown);
}

std::string MergeQuestSlot::FormatCountdown(double remainingSeconds)
{
    // Rounding up means the text reaches 0:00 only when no time is left. 18.2 seconds become 19
    // and read "0:19"; 65 seconds split into 1 and 5 and read "1:05". Negative time counts as 0.
    const long long seconds = static_cast<long long>(std::ceil(std::max(remainingSeconds, 0.0)));
    const long long part = seconds % 60;
    return std::to_string(seconds / 60) + (part < 10 ? ":0" : ":") + std::to_string(part);
}

void MergeQuestSlot::SetTimerText(double remaining)
{
    timerText = FormatCountdown(remaining);
    if (Engine::Label* label = timerLabel.Get())
        label->SetText(timerText);
}

void MergeQuestSlot::SetAchieved(bool value)
{
    if (Engine::Animator* controller = animator.Get()) {
        controller->SetBool("GoalAchieved", value);
        controller->SetTrigger("JumpToGoalAchieved");
    }
    isGoalAchieved = value;
}

void MergeQuestSlot::CheckForUpdate()
{
    if (!isActive || !HasGoals() || !tileManager)
        return;
    const TileManager::ResourceList* list = tileManager->FindResources(GetRequiredItemData());
    if (!list)
        return;
    int count = 0;
    for (const Engine::Ref<Resource>& item : *list)
        if (Resource* resource = item.Get()) {
            resource->SetCheckMark(true);
            ++count;
        }
    // The count includes items still on the move, while a press takes only settled ones, so a card
    // can be achieved and still have to wait. With 3 required, a count of 2 gives false and 3 or
    // more gives true.
    SetAchieved(count >= GetCurrentGoal().requiredAmount);
}

void MergeQuestSlot::OnClick()
{
    MergeGameManager* manager = FindManager();
    if (!BoardSpace::CanBeClicked())
        return;
    if (!isGoalAchieved || !isActive || !manager || !tileManager) {
        // The card shakes its head: not enough of the wanted items yet, or the next goal is on its way.
        if (Engine::Animator* controller = animator.Get())
            controller->SetTrigger("Shake");
        return;
    }
    // Refers to an entry of slotInfo, not to a copy, so it still names the fulfilled goal after
    // currentSlotLevel has moved on. The popup callback and lastCompletedQuest keep its address.
    const MergeQuest& goal = GetCurrentGoal();
    const ResourceData identity = GetRequiredItemData();
    const TileManager::ResourceList* list = tileManager->FindResources(identity);
    if (!list)
        return;
    Engine::Log::Info("Items of the wanted kind: " + std::to_string(list->size()));
    // The oldest items that lie still: one on its way somewhere (or in the player's hand) belongs to
    // that move until it has arrived. When too few lie still the press waits for them.
    std::vector<Engine::Ref<Resource>> taken;
    // Items are gathered here and removed in a second loop, so the list is not walked while items
    // are being taken out of it.
    for (const Engine::Ref<Resource>& entry : *list) {
        if (static_cast<int>(taken.size()) >= goal.requiredAmount)
            break;
        if (Resource* resource = entry.Get(); resource && resource->IsSettled() && !manager->IsInPlayersHand(*resource))
            taken.push_back(entry);
    }
    // Nothing has been changed up to this point, so giving up here leaves the order and the board
    // as they were.
    if (static_cast<int>(taken.size()) < goal.requiredAmount)
        return;
    const glm::vec3 slotPosition = GetTransform().GetPosition();
    // The reward popup opens when the last of the items has landed in the card.
    auto inFlight = std::make_shared<int>(0);
    // The flights end after this method has returned. The counter is therefore shared by the
    // callbacks, and the slot and board are held as Refs that are resolved again on landing, since
    // either may be gone by then.
    const Engine::Ref<MergeQuestSlot> self(this);
    const Engine::Ref<MergeGameManager> boardRef(manager);
    auto landed = [inFlight, self, goalShown = &goal] {
        if (--*inFlight == 0)
            if (MergeQuestSlot* slot = self.Get())
                slot->ShowCompletedPopup(*goalShown);
    };
    for (const Engine::Ref<Resource>& item : taken) {
        Resource* resource = item.Get();
        if (!resource)
            continue;
        manager->RemoveResourceFromSortedList(*resource);
        // The board record lets go of the item at once: the reward is paid before it lands, and a
        // board saved in between must not hand the same items out again.
        if (resource->FindSavedData())
            manager->GetBoardRecord().ClearTile(resource->holderTileIndex);
        resource->MarkLeaving();
        // Flight time grows with distance: 0.2 of a viewport unit takes 0.6 seconds.
        const double seconds = 3.0 * BoardSpace::ViewportDistance(resource->GetTransform().GetPosition(), slotPosition);
        ++*inFlight;
        resource->GlideTo(glm::vec3(slotPosition.x, slotPosition.y, 0.0f), seconds, [item, landed, boardRef] {
            // The landing is counted even when the board or the item no longer exists; otherwise
            // the counter would never reach 0 and the popup would not open.
            if (MergeGameManager* board = boardRef.Get())
                if (Resource* arrived = item.Get())
                    board->RemoveResource(arrived, true);
            landed();
        });
    }
    manager->lastCompletedQuest = &goal;
    // The dream points are paid as the order takes its items, and the save at the end of this press
    // stores both at once: no moment exists where the items are spent and the reward is not.
    manager->CreditReward(Framework::Currency::Managers::CurrencyManager::DreamPoints, goal.givenDreamPoints);
    Engine::Audio::PlayOneShot("order");
    MergeQuestManager* quests = manager->GetQuestManager();
    if (quests)
        quests->onShowQuestCompleted.Invoke(&goal);
    // With no item in flight there is no landing to open the popup, so it opens now.
    if (*inFlight == 0)
        ShowCompletedPopup(goal);
    if (quests)
        quests->CheckForUpdate();
    // Must follow the update above: the slot is still active on the old goal there, and counting
    // could mark it achieved again.
    SetAchieved(false);
    if (quests)
        quests->onQuestCompleted.Invoke();
    // Two chains running at once would both drive the phase and the scale.
    if (!sequence.IsNull())
        StopRoutine(sequence);
    // The identity is passed by value because the routine outlives this call and moves the slot on
    // to another goal.
    sequence = StartRoutine(NextGoalEnum(identity));
    if (quests)
        quests->CheckForUpdate();
    manager->Save();
}

void MergeQuestSlot::ShowCompletedPopup(const MergeQuest& goal)
{
    // Another order may have been fulfilled while these items flew; the popup shows this one.
    if (MergeGameManager* manager = FindManager())
        manager->lastCompletedQuest = &goal;
    if (auto* popups = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>())
        popups->Show("mergeQuestCompleted");
}

// The goal display shrinks and grows (the whole slot when it has no display of its own).
Engine::Routine MergeQuestSlot::PlayScale(float from, float to)
{
    // The display is looked up again each frame, as it may disappear while the routine waits.
    // Going from 1 to 0, 0.15 seconds gives t = 0.5 and scale 0.5; capping t at 1 makes the last
    // frame land on the target scale.
    for (double elapsed = 0.0;; elapsed += Engine::Time::DeltaTime()) {
        const double t = std::min(elapsed / SlotAnimationSeconds, 1.0);
        Engine::SceneObject* display = slotDisplayHolder.Get();
        Engine::Transform& animated = display ? display->GetTransform() : GetTransform();
        animated.SetLocalScale(glm::vec3(from + (to - from) * static_cast<float>(t)));
        if (t >= 1.0)
            co_return;
        co_await Engine::NextFrame{};
    }
}

Engine::Routine MergeQuestSlot::NextGoalEnum(ResourceData fulfilled)
{
    // The phase and the new goal number are both set before the first wait. A chain cut off during
    // the shrink can thus resume at the countdown without skipping a goal.
    phase = Phase::Fulfilling;
    isActive = false;
    SetAchieved(false);
    // The last goal repeats: with 5 goals, a slot at 5 stays at 5.
    if (currentSlotLevel < slotInfo->GetGoalCount())
        ++currentSlotLevel;
    Engine::Log::Info(BoardMessages::SlotGoal(currentSlotLevel));
    MergeGameManager* manager = FindManager();
    MergeQuestManager* quests = manager ? manager->GetQuestManager() : nullptr;
    // Marks stay if another active slot still wants these items. This slot is already inactive and
    // so does not count; if its next goal wants the same identity, BringOutNewGoal ticks them
    // again.
    if (quests && !quests->IsWanted(fulfilled))
        TickAll(tileManager.Get(), fulfilled, false);
    co_await PlayScale(1.0f, 0.0f);
    co_await Engine::WaitSeconds{ 0.5 };
    co_await CountDownForNextGoal(-1.0f);
}

Engine::Routine MergeQuestSlot::CountDownForNextGoal(float preDefinedRemainingTime)
{
    phase = Phase::Countdown;
    isActive = false;
    // Set at the start rather than on interruption, because a stopped routine gets no chance to
    // record it. Only a countdown that runs out clears it, and the remaining seconds are stored
    // each frame for Resume.
    wasCountDownInterrupted = true;
    // -1 asks for the full refill time; other values are the seconds left from an earlier run.
    double remaining = preDefinedRemainingTime == -1.0f ? slotInfo->refillTime : preDefinedRemainingTime;
    countDownInterruptionTime = static_cast<float>(remaining);
    // PlayScale shrinks the slot itself when it has no separate display, and the timer could not
    // be seen on a slot of scale 0.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    ShowTimer(true);
    SetTimerText(remaining);
    co_await Engine::NextFrame{};
    while (true) {
        remaining -= Engine::Time::DeltaTime();
        countDownInterruptionTime = static_cast<float>(remaining);
        SetTimerText(remaining);
        if (remaining <= 0.0) {
            ShowTimer(false);
            // Cleared before the new goal comes out, so that an interruption from here on resumes
            // the expansion instead of an expired countdown.
            wasCountDownInterrupted = false;
            co_await BringOutNewGoal();
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine MergeQuestSlot::BringOutNewGoal()
{
    phase = Phase::BringingOut;
    isActive = false;
    TickAll(tileManager.Get(), GetRequiredItemData(), true);
    UpdateSlotUI();
    co_await PlayScale(0.0f, 1.0f);
    // The slot becomes active only once fully expanded, and before the update below, which passes
    // over inactive slots and would not count the new goal's items.
    isActive = true;
    phase = Phase::Waiting;
    if (MergeQuestManager* quests = questManager.Get())
        quests->CheckForUpdate();
}

void MergeQuestSlot::Resume()
{
    // A handle that is not null means a chain is already under way, and a second one must not join
    // it.
    if (!sequence.IsNull() || !IsActiveAndEnabled())
        return;
    // The interrupted countdown is tested first because it has seconds to carry on with. A cut-off
    // fulfilment has none yet and starts a full countdown, while a cut-off expansion replays from
    // scale 0.
    if (wasCountDownInterrupted)
        sequence = StartRoutine(CountDownForNextGoal(countDownInterruptionTime));
    else if (phase == Phase::Fulfilling)
        sequence = StartRoutine(CountDownForNextGoal(-1.0f));
    else if (phase == Phase::BringingOut)
        sequence = StartRoutine(BringOutNewGoal());
    // Has an effect only on an active slot; one that is between goals gets its count when
    // BringOutNewGoal ends.
    CheckForUpdate();
}

void MergeQuestSlot::Reflect(Engine::TypeBuilder<MergeQuestSlot>& type)
{
    // The names ending in "Text" bind the label references, not the string members of the same
    // name, which hold the text last shown.
    type.Field("slotInfo", &MergeQuestSlot::slotInfo)
        .Field("requiredAmountText", &MergeQuestSlot::requiredAmountLabel)
        .Field("rewardText", &MergeQuestSlot::rewardLabel)
        .Field("animator", &MergeQuestSlot::animator)
        .Field("timerText", &MergeQuestSlot::timerLabel)
        .Field("slotDisplayHolder", &MergeQuestSlot::slotDisplayHolder)
        .Field("questIcon", &MergeQuestSlot::questIcon)
        .Method("OnClick", &MergeQuestSlot::OnClick);
}

} // namespace Modules::Game::Merge
