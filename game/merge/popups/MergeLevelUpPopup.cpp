#include "game/merge/popups/MergeLevelUpPopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeLevelDefinitions.h"

namespace Framework::UI::Popups::MergeLevelUp {

using Modules::Game::Merge::MergeGameManager;

void MergeLevelUpPopup::Init(std::shared_ptr<PopupArgs> args)
{
    PopupBehaviour::Init(args);
    if (auto* levelArgs = dynamic_cast<MergeLevelUpPopupArgs*>(args.get()))
        reachedLevel = levelArgs->level;
}

void MergeLevelUpPopup::OnStart()
{
    PopupBehaviour::OnStart();
    if (reachedLevel == 0)
        if (const MergeGameManager* manager = GetScene().FindFirst<MergeGameManager>())
            reachedLevel = manager->GetCurrentLevel();
    if (!levelDefinitions)
        if (const MergeGameManager* manager = GetScene().FindFirst<MergeGameManager>())
            levelDefinitions = manager->levelDefinitions;
    rewardLevel = levelDefinitions ? levelDefinitions->GetRewardRow(reachedLevel) : 0;
    if (Engine::Label* label = coinRewardText.Get())
        label->SetText(std::to_string(GetCoinReward()));
}

int MergeLevelUpPopup::GetCoinReward() const
{
    if (!levelDefinitions || levelDefinitions->levels.empty())
        return 0;
    return levelDefinitions->levels[static_cast<size_t>(rewardLevel)].coinReward;
}

void MergeLevelUpPopup::CreditReward()
{
    // The coins were credited and saved the moment the level was reached; the tap closes the popup.
    Hide();
}

void MergeLevelUpPopup::Reflect(Engine::TypeBuilder<MergeLevelUpPopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("coinRewardText", &MergeLevelUpPopup::coinRewardText)
        .Field("levelDefinitions", &MergeLevelUpPopup::levelDefinitions)
        .Method("CreditReward", &MergeLevelUpPopup::CreditReward);
}

} // namespace Framework::UI::Popups::MergeLevelUp
