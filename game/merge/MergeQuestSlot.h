#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/merge/ResourceData.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {

class MergeGameManager;
class MergeQuestSlotScriptable;
class TileManager;
struct MergeQuest;

// One order slot beside the board. It ticks the wanted items, lights up when enough exist, and on a
// press sends them flying in; then, after its refill countdown, it brings out its next goal.
//   waiting -> achieved -> fulfilling (shrink) -> countdown -> bringing out (expand) -> waiting
class MergeQuestSlot : public Engine::Component {
public:
    enum class Phase { Waiting, Fulfilling, Countdown, BringingOut };

    std::shared_ptr<const MergeQuestSlotScriptable> slotInfo; // authored
    Engine::Ref<Engine::Label> requiredAmountLabel;           // authored: "X3"
    Engine::Ref<Engine::Label> timerLabel;                    // authored: the countdown
    Engine::Ref<Engine::SceneObject> slotDisplayHolder;       // authored: icon and amount
    Engine::Ref<Engine::Image> questIcon;                     // authored: the wanted item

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
    // What the slot shows: the amount ("X3"), and the countdown in whole seconds while it runs.
    const std::string& GetRequiredAmountText() const { return requiredAmountText; }
    const std::string& GetTimerText() const { return timerText; }
    bool IsTimerShown() const { return isTimerShown; }

    static void Reflect(Engine::TypeBuilder<MergeQuestSlot>& type);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Engine::Routine NextGoalEnum(ResourceData fulfilled);
    Engine::Routine CountDownForNextGoal(float preDefinedRemainingTime);
    Engine::Routine BringOutNewGoal();
    Engine::Routine PlayScale(float from, float to);
    MergeGameManager* FindManager();
    void ShowTimer(bool isShown);
    void SetTimerText(double remaining);

    Phase phase = Phase::Waiting;
    std::string requiredAmountText;
    std::string timerText;
    bool isTimerShown = false;
    Engine::RoutineHandle sequence;
    Engine::Ref<MergeGameManager> mergeGameManager;
    Engine::Ref<TileManager> tileManager;
};

} // namespace Modules::Game::Merge
