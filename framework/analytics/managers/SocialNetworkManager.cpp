/*
 * Drives the social SDK from two moments, the start and each return from pause, through one shared
 * consent check. Since consent is read again each time, a player who confirms the policy later is
 * picked up at the next resume.
 */
#include "framework/analytics/managers/SocialNetworkManager.h"

#include "engine/platform/sdk/SocialSdk.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/legal/managers/LegalManager.h"

namespace Modules::Framework::Analytics::Managers {

bool SocialNetworkManager::IsInitialized() const
{
    const Engine::SocialSdk* sdk = Engine::SocialSdk::FindCurrent();
    return sdk && sdk->IsInitialized();
}

void SocialNetworkManager::OnStart()
{
    legalManager = GetScene().FindFirst<Legal::Managers::LegalManager>();
    ActivateWithConsent();
}

void SocialNetworkManager::OnAppPause(bool isPaused)
{
    if (!isPaused)
        ActivateWithConsent();
}

void SocialNetworkManager::ActivateWithConsent()
{
    Legal::Managers::LegalManager* legal = legalManager.Get();
    if (!legal || !legal->HasConfirmedPrivacy())
        return;
    Engine::SocialSdk* sdk = Engine::SocialSdk::FindCurrent();
    if (!sdk)
        return;
    // Activation has to follow initialisation, so the first time it waits in the callback. The
    // lambda holds the SDK pointer, not this component.
    if (sdk->IsInitialized())
        sdk->ActivateApp();
    else
        sdk->Initialize([sdk] { sdk->ActivateApp(); });
}

void SocialNetworkManager::Reflect(Engine::TypeBuilder<SocialNetworkManager>&) {}

} // namespace Modules::Framework::Analytics::Managers
