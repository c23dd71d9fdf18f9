#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/merge/ResourceData.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {

class MergeGameManager;
class MergeQuestManager;
class MergeQuestSlotScriptable;
class TileManager;
struct MergeQuest;

// One order slot beside the board. It ticks the wanted items, lights up when enough exist, and on a
// press sends them flying in; then, after its refill countdown, it brings out its next goal.
//   waiting -> achieved -> fulfilling (shrink) -> countdown -> bringing out (expand) -> waiting
class MergeQuestSlot : public Engine::Component {
public:
    enum class Phase { Waiting,
                       Fulfilling,
                       Countdown,
                       BringingOut };

    std::shared_ptr<const MergeQuestSlotScriptable> slotInfo; // authored
    Engine::Ref<Engine::Label> requiredAmountLabel;           // authored: "×3"
    Engine::Ref<Engine::Label> rewardLabel;                   // authored: the dream points the goal pays
    Engine::Ref<Engine::Label> timerLabel;                    // authored: the countdown, "0:19"
    Engine::Ref<Engine::SceneObject> slotDisplayHolder;       // authored: icon and amount
    Engine::Ref<Engine::Image> questIcon;                     // authored: the wanted item
    // The card's controller: bool "GoalAchieved" (the card glows while it can be delivered), trigger
    // "JumpToGoalAchieved" (it hops when it becomes deliverable) and trigger "Shake" (a press that
    // cannot deliver). Taken from the slot's own object when not authored.
    Engine::Ref<Engine::Animator> animator;

    int currentSlotLevel = 1; // number of the current goal; persisted in the record's slotLevels
    bool isActive = true;
    bool isGoalAchieved = false;
    bool wasCountDownInterrupted = false;
    float countDownInterruptionTime = 0.0f;

    const MergeQuest& GetCurrentGoal() const;
    ResourceData GetRequiredItemData() const;
    bool HasGoals() const;

    void CheckForUpdate();
    void UpdateSlotUI();
    void SetAchieved(bool value);
    void OnClick();
    // Shows the board again after it was hidden: a countdown goes on with the seconds it had left, and
    // a fulfilment or a new goal that was under way is finished, so no slot stays dark.
    void Resume();

    Phase GetPhase() const { return phase; }
    // What the slot shows: the amount ("×3"), the reward, and the countdown while it runs ("0:19":
    // minutes and seconds, rounded up to a whole second).
    const std::string& GetRequiredAmountText() const { return requiredAmountText; }
    const std::string& GetRewardText() const { return rewardText; }
    static std::string FormatCountdown(double remainingSeconds);
    const std::string& GetTimerText() const { return timerText; }
    bool IsTimerShown() const { return isTimerShown; }

    static void Reflect(Engine::TypeBuilder<MergeQuestSlot>& type);

    // The board, its tiles and its order manager, handed over by the order manager.
    void AttachBoard(MergeGameManager& board, TileManager* tiles, MergeQuestManager& quests);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    Engine::Routine NextGoalEnum(ResourceData fulfilled);
    Engine::Routine CountDownForNextGoal(float preDefinedRemainingTime);
    Engine::Routine BringOutNewGoal();
    Engine::Routine PlayScale(float from, float to);
    MergeGameManager* FindManager() const;
    void ShowCompletedPopup(const MergeQuest& goal);
    void ShowTimer(bool isShown);
    void SetTimerText(double remaining);

    Phase phase = Phase::Waiting;
    std::string requiredAmountText;
    std::string rewardText;
    std::string timerText;
    bool isTimerShown = false;
    Engine::RoutineHandle sequence;
    Engine::Ref<MergeGameManager> mergeGameManager;
    Engine::Ref<TileManager> tileManager;
    Engine::Ref<MergeQuestManager> questManager;
};

} // namespace Modules::Game::Merge
