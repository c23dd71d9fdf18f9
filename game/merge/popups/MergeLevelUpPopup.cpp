/*
 * Fills the level-up popup's two labels and closes it once. Init stores the level handed over in
 * the arguments; OnStart fetches a missing level or level table from the scene's MergeGameManager,
 * picks the reward row and writes the texts. CreditReward and Back share one closing path, guarded
 * by isClosed.
 */
#include "game/merge/popups/MergeLevelUpPopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "game/GameTextKeys.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeLevelDefinitions.h"

namespace Framework::UI::Popups::MergeLevelUp {

using Modules::Game::GameTextKeys;
using Modules::Game::Merge::MergeGameManager;

void MergeLevelUpPopup::Init(std::shared_ptr<PopupArgs> args)
{
    PopupBehaviour::Init(args);
    // Null arguments or ones of another type leave reachedLevel as it is; at 0, OnStart asks the
    // manager instead.
    if (auto* levelArgs = dynamic_cast<MergeLevelUpPopupArgs*>(args.get()))
        reachedLevel = levelArgs->level;
}

void MergeLevelUpPopup::OnStart()
{
    PopupBehaviour::OnStart();
    if (reachedLevel == 0)
        if (const MergeGameManager* manager = GetScene().FindFirst<MergeGameManager>())
            reachedLevel = manager->GetCurrentLevel();
    // A table set through the reflected field wins; the manager's table is only the fallback.
    if (!levelDefinitions)
        if (const MergeGameManager* manager = GetScene().FindFirst<MergeGameManager>())
            levelDefinitions = manager->levelDefinitions;
    // Must be set before GetCoinReward runs below, because that method indexes the table with
    // rewardLevel.
    rewardLevel = levelDefinitions ? levelDefinitions->GetRewardRow(reachedLevel) : 0;
    if (Engine::Label* label = coinRewardText.Get())
        label->SetText(std::to_string(GetCoinReward()));
    if (Engine::Label* label = levelText.Get()) {
        const auto* localization = GetScene().FindFirst<Modules::Framework::Localization::LocalizationManager>();
        // Without a localization manager the bare placeholder is the whole text, so level 3 shows
        // as "3".
        std::string text = localization ? localization->GetLoca(GameTextKeys::LevelUpLevel) : "{level}";
        constexpr std::string_view Placeholder = "{level}";
        // Only the first placeholder is replaced; a text without one is shown unchanged.
        if (const size_t at = text.find(Placeholder); at != std::string::npos)
            text.replace(at, Placeholder.size(), std::to_string(reachedLevel));
        label->SetText(text);
    }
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
    if (isClosed)
        return;
    // Set before Hide, so a second tap or a back key during the slide-out returns above.
    isClosed = true;
    Hide();
}

bool MergeLevelUpPopup::Back()
{
    CreditReward();
    return true;
}

void MergeLevelUpPopup::Reflect(Engine::TypeBuilder<MergeLevelUpPopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("coinRewardText", &MergeLevelUpPopup::coinRewardText)
        .Field("levelText", &MergeLevelUpPopup::levelText)
        .Field("levelDefinitions", &MergeLevelUpPopup::levelDefinitions)
        .Method("CreditReward", &MergeLevelUpPopup::CreditReward);
}

} // namespace Framework::UI::Popups::MergeLevelUp
