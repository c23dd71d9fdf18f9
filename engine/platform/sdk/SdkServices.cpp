/*
 * Holds the process-wide pointers behind both SDK interfaces; they are not owned, so an SDK must
 * be uninstalled before it is destroyed.
 */
#include "engine/platform/sdk/AnalyticsSdk.h"
#include "engine/platform/sdk/SocialSdk.h"

namespace Engine {

namespace {
AnalyticsSdk* currentAnalytics = nullptr;
SocialSdk* currentSocial = nullptr;
} // namespace

AnalyticsSdk* AnalyticsSdk::FindCurrent() { return currentAnalytics; }
void AnalyticsSdk::SetCurrent(AnalyticsSdk* sdk) { currentAnalytics = sdk; }
SocialSdk* SocialSdk::FindCurrent() { return currentSocial; }
void SocialSdk::SetCurrent(SocialSdk* sdk) { currentSocial = sdk; }

} // namespace Engine
