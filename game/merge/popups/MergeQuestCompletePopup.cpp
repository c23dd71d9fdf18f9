#include "game/merge/popups/MergeQuestCompletePopup.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/GameTextKeys.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/MergeQuest.h"
#include "game/merge/ResourceClass.h"

namespace Modules::Game::UI::Popups {

void MergeQuestCompletePopup::OnCreate()
{
    PopupBehaviour::OnCreate();
    // Taken once here, so if the manager records another quest later, this popup keeps the one it
    // was opened for.
    if (const Merge::MergeGameManager* manager = GetScene().FindFirst<Merge::MergeGameManager>())
        completedQuest = manager->lastCompletedQuest;
}

void MergeQuestCompletePopup::OnStart()
{
    PopupBehaviour::OnStart();
    if (!completedQuest)
        return;
    if (Engine::Label* label = dreamPointAmountText.Get())
        label->SetText(std::to_string(completedQuest->givenDreamPoints));
    if (Engine::Label* label = tapToContinueText.Get())
        if (const auto* localization = GetScene().FindFirst<Framework::Localization::LocalizationManager>())
            label->SetText(localization->GetLoca(GameTextKeys::TapToContinue));
    if (Engine::Label* label = questRequiredAmoutText.Get())
        label->SetText(std::to_string(completedQuest->requiredAmount));
    if (Engine::Image* icon = questIcon.Get())
        if (completedQuest->resourceClass)
            if (const Merge::ResourceTier* tier = completedQuest->resourceClass->FindTier(completedQuest->levelOfResource)) {
                icon->SetSprite(tier->sprite);
                icon->SetColor(tier->color);
            }
}

void MergeQuestCompletePopup::Continue()
{
    // The dream points were credited and saved when the order took its items; the tap only closes
    // the celebration (and saves the rest of the game state, as every finished order does).
    // The Collect button and a tap anywhere both end up here; the first one closes the popup.
    if (isContinued)
        return;
    isContinued = true;
    if (auto* gameState = GetScene().FindFirst<Framework::GameState::Managers::GameStateManager>())
        gameState->Save();
    Hide();
}

bool MergeQuestCompletePopup::Back()
{
    Continue();
    return true;
}

void MergeQuestCompletePopup::Reflect(Engine::TypeBuilder<MergeQuestCompletePopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("dreamPointAmountText", &MergeQuestCompletePopup::dreamPointAmountText)
        .Field("tapToContinueText", &MergeQuestCompletePopup::tapToContinueText)
        .Field("questRequiredAmoutText", &MergeQuestCompletePopup::questRequiredAmoutText)
        .Field("questIcon", &MergeQuestCompletePopup::questIcon)
        .Method("Continue", &MergeQuestCompletePopup::Continue);
}

} // namespace Modules::Game::UI::Popups
