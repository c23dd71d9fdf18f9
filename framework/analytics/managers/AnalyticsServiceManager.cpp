/*
 * Decides once, on creation, whether the analytics SDK is started. The legal manager must already
 * be in the scene by then: if it, a consent or the SDK is absent, isInitialized stays false and
 * nothing here tries again.
 */
#include "framework/analytics/managers/AnalyticsServiceManager.h"

#include "engine/platform/sdk/AnalyticsSdk.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/legal/managers/LegalManager.h"

namespace Modules::Framework::Analytics::Managers {

void AnalyticsServiceManager::OnCreate()
{
    legalManager = GetScene().FindFirst<Legal::Managers::LegalManager>();
    Legal::Managers::LegalManager* legal = legalManager.Get();
    if (!legal || !legal->HasConfirmedTermsOfService() || !legal->HasConfirmedPrivacy())
        return;
    Engine::AnalyticsSdk* sdk = Engine::AnalyticsSdk::FindCurrent();
    if (!sdk)
        return;
    sdk->Initialize();
    isInitialized = true;
}

void AnalyticsServiceManager::Reflect(Engine::TypeBuilder<AnalyticsServiceManager>&) {}

} // namespace Modules::Framework::Analytics::Managers
