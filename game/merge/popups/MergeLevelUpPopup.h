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

// "mergeLevelUp": shown when the XP bar reaches a new merge level; it shows the coins that level
// paid (they were credited when it was reached).
class MergeLevelUpPopup : public PopupBehaviour {
public:
    Engine::Ref<Engine::Label> coinRewardText;
    std::shared_ptr<const Modules::Game::Merge::MergeLevelDefinitions> levelDefinitions;
    int rewardLevel = 0; // the table row paid

    void Init(std::shared_ptr<PopupArgs> args) override;
    int GetCoinReward() const;
    // Hides the popup; it pays nothing more.
    void CreditReward();

    static void Reflect(Engine::TypeBuilder<MergeLevelUpPopup>& type);

protected:
    void OnStart() override;

private:
    int reachedLevel = 0; // 0: take the board's level on the first frame
};

} // namespace Framework::UI::Popups::MergeLevelUp
