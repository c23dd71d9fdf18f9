/*
 * Decides on activation whether the player still has to agree to the legal terms, and on leaving
 * whether the platform managers may be created. Both decisions go through HasConsent, which asks
 * the legal manager afresh each time. Init must come first, since the other methods use the
 * managers it looks up.
 */
#include "game/modes/legal/LegalGameMode.h"

#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/legal/managers/LegalManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/screens/ScreenManager.h"

namespace Modules::Game::Modes::Legal {

void LegalGameMode::Init()
{
    GameModeBehaviour::Init();
    Engine::Scene& scene = GetScene();
    legalManager = scene.FindFirst<Framework::Legal::Managers::LegalManager>();
    gameModeManager = scene.FindFirst<Framework::GameModes::GameModeManager>();
    screenManager = scene.FindFirst<Framework::UI::Screens::ScreenManager>();
    popupManager = scene.FindFirst<::Framework::UI::Popups::PopupManager>();
}

bool LegalGameMode::HasConsent() const
{
    const auto* legal = legalManager.Get();
    // Both confirmations are needed, and a missing legal manager counts as no consent, so the gate
    // stays shut.
    return legal && legal->HasConfirmedTermsOfService() && legal->HasConfirmedPrivacy();
}

void LegalGameMode::Activate(std::shared_ptr<Framework::GameModes::GameModeArgs> args)
{
    GameModeBehaviour::Activate(std::move(args));
    if (HasConsent()) {
        if (auto* modes = gameModeManager.Get())
            modes->SwitchTo("login", nullptr);
        // Leaves before the legal screen and popup are requested, which would otherwise be shown
        // on top of the switch to "login".
        return;
    }
    if (auto* screens = screenManager.Get())
        screens->Show(screenId, nullptr);
    if (auto* popups = popupManager.Get())
        popups->Show(popupId, nullptr);
}

void LegalGameMode::Deactivate()
{
    GameModeBehaviour::Deactivate();
    // Asked again rather than remembered from Activate, because the player may have agreed while
    // this mode was active.
    if (!HasConsent())
        return;
    for (const auto& prefab : prefabPlatformManagers)
        if (prefab)
            GetScene().Instantiate(*prefab, nullptr);
}

void LegalGameMode::Reflect(Engine::TypeBuilder<LegalGameMode>& type)
{
    type.Field("screenId", &LegalGameMode::screenId)
        .Field("popupId", &LegalGameMode::popupId)
        .Field("prefabPlatformManagers", &LegalGameMode::prefabPlatformManagers);
}

} // namespace Modules::Game::Modes::Legal
