/*
 * Shared behaviour of the map hints: drawing the overlay only in the map's mode, typing the text,
 * and the checks that the derived triggers combine. A derived hint's event handler asks
 * IsGuardPassed and its own conditions, then calls Show, and a later event calls Complete. Mode
 * activations reach ShowContentFor separately, so the overlay can go off and on while the hint's
 * own object stays active.
 */
#include "game/tutorial/components/TutorialMapHint.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/widgets/TypeWriter.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/tutorial/managers/TutorialManager.h"

namespace Modules::Game::Tutorial::Components {

using Framework::GameModes::GameModeManager;

void TutorialMapHint::OnCreate()
{
    // Sets tutorialManager, without which IsGuardPassed is false and no trigger shows the hint.
    TutorialComponent::OnCreate();
    Engine::Scene& scene = GetScene();
    gameModeManager = scene.FindFirst<GameModeManager>();
    localizationManager = scene.FindFirst<Framework::Localization::LocalizationManager>();
    if (GameModeManager* modes = gameModeManager.Get()) {
        Engine::Ref<TutorialMapHint> self(this);
        contentSubscription = modes->onActivate.Subscribe([self](const Framework::GameModes::Events::GameModeActivateEvent& event) {
            if (TutorialMapHint* hint = self.Get())
                hint->ShowContentFor(event.gameModeId);
        });
    }
}

void TutorialMapHint::ShowContentFor(const std::string& gameModeId)
{
    Engine::SceneObject* overlay = content.Get();
    if (!overlay)
        return;
    const bool isOnMap = gameModeId == MapGameModeId;
    // Has to be read before SetActive below changes the flag. Going from \"merge\" to \"main\"
    // finds the overlay off and gives true; activating \"main\" with the overlay already on gives
    // false, so the text is not restarted.
    const bool isComingBack = isOnMap && !overlay->IsActiveSelf();
    overlay->SetActive(isOnMap);
    // A text typed while the overlay was off is only stored: the player sees it typed from the start.
    if (isComingBack && IsVisible())
        WriteText();
}

void TutorialMapHint::WriteText()
{
    if (auto* writer = typeWriter.Get()) {
        const auto* loca = localizationManager.Get();
        // Without a localization manager the key itself is typed.
        writer->WriteText(loca ? loca->GetLoca(locaKey) : locaKey);
    }
}

void TutorialMapHint::Show()
{
    // The hint's object goes active first, because ShowContentFor asks IsVisible.
    TutorialComponent::Show();
    const GameModeManager* modes = gameModeManager.Get();
    const Framework::GameModes::GameModeBehaviour* active = modes ? modes->FindActiveGameMode() : nullptr;
    // With no active mode the empty id does not match \"main\", so the overlay stays off until the
    // map's mode is activated.
    ShowContentFor(active ? active->gameModeId : std::string());
    // ShowContentFor types only when the overlay goes from off to on, so a hint whose overlay was
    // already on gets its text here.
    WriteText();
}

bool TutorialMapHint::IsGuardPassed() const
{
    const Managers::TutorialManager* manager = tutorialManager.Get();
    // A missing manager fails the guard, so nothing shows when progress can't be checked.
    return manager && !manager->IsAnyTutorialVisible() && !IsVisible() && !IsDone();
}

void TutorialMapHint::Complete()
{
    // Once done, the hint fails IsGuardPassed, which keeps it from showing again.
    if (Managers::TutorialManager* manager = tutorialManager.Get())
        manager->MarkDone(tutorialId);
    Hide();
}

const QuestSystem::DataObjects::QuestDefinition* TutorialMapHint::FindNextQuest(const QuestSystem::Managers::QuestManager* quests)
{
    if (!quests)
        return nullptr;
    // Asks for one quest at most; an empty result becomes null, which callers read as no open
    // quest.
    const auto next = quests->FindNextQuests(1, false);
    return next.empty() ? nullptr : next.front();
}

bool TutorialMapHint::HasEnoughDreamPoints(const QuestSystem::Managers::QuestManager* quests,
                                           const Framework::Currency::Managers::CurrencyManager* currencies)
{
    const QuestSystem::DataObjects::QuestDefinition* next = FindNextQuest(quests);
    // No open quest gives false, the same answer as too small a balance.
    return next && currencies && currencies->HasAmount(next->costs);
}

bool TutorialMapHint::IsArrivalOnMap(const std::string& previous, const std::string& current)
{
    // From \"login\" or \"merge\" to \"main\" is an arrival; from \"quest\" to \"main\" is not,
    // and TutorialQuestBookOpenAfterQuest tests for that switch itself.
    return current == MapGameModeId && (previous == "login" || previous == "merge");
}

void TutorialMapHint::Reflect(Engine::TypeBuilder<TutorialMapHint>& type)
{
    type.Field("typeWriter", &TutorialMapHint::typeWriter)
        .Field("locaKey", &TutorialMapHint::locaKey)
        .Field("content", &TutorialMapHint::content);
}

} // namespace Modules::Game::Tutorial::Components
