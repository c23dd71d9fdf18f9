#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupArgs.h"
#include "framework/ui/popups/PopupBehaviour.h"

#include <memory>

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {
class MergeLevelDefinitions;
}

namespace Framework::UI::Popups::MergeLevelUp {

// The merge level a level-up popup pays for. The XP bar can reach two levels in two frames; each
// popup then pays its own level, not whatever level the bar has reached by its first frame.
class MergeLevelUpPopupArgs : public PopupArgs {
public:
    explicit MergeLevelUpPopupArgs(int level) : level(level) {}
    int level = 0;
};

// "mergeLevelUp": shown when the XP bar reaches a new merge level; it names the level and shows the
// coins that level paid (they were credited when it was reached).
class MergeLevelUpPopup : public PopupBehaviour {
public:
    Engine::Ref<Engine::Label> coinRewardText;
    // "Level 3": the text of "merge_levelup_level" with "{level}" replaced by the level reached.
    Engine::Ref<Engine::Label> levelText;
    std::shared_ptr<const Modules::Game::Merge::MergeLevelDefinitions> levelDefinitions;
    int rewardLevel = 0; // the table row paid

    void Init(std::shared_ptr<PopupArgs> args) override;
    int GetCoinReward() const;
    int GetReachedLevel() const { return reachedLevel; }
    // Hides the popup (the Claim button and a tap anywhere); it pays nothing more.
    void CreditReward();
    // The back key claims, as the button does.
    bool Back() override;

    static void Reflect(Engine::TypeBuilder<MergeLevelUpPopup>& type);

protected:
    void OnStart() override;

private:
    int reachedLevel = 0; // 0: take the board's level on the first frame
    bool isClosed = false;
};

} // namespace Framework::UI::Popups::MergeLevelUp
