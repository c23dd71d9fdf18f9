#include "framework/legal/managers/LegalManager.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"

namespace Modules::Framework::Legal::Managers {

namespace {

// A confirmation stored as another type is kept aside and counts as not given: the player is asked
// again rather than taken to have agreed.
bool IsConfirmed(const char* key) { return Engine::FindStoredInt(Engine::PreferenceStore::Current(), key) == 1; }

void Confirm(const char* key)
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.SetInt(key, 1);
    // Flushed here because this manager is not a GameStateComponent, so GameStateManager::Save
    // does not call it.
    store.Save();
}

} // namespace

bool LegalManager::HasConfirmedTermsOfService() const { return IsConfirmed(KeyTermsOfService); }

bool LegalManager::HasConfirmedPrivacy() const { return IsConfirmed(KeyPrivacy); }

void LegalManager::ConfirmTermsOfService() { Confirm(KeyTermsOfService); }

void LegalManager::ConfirmPrivacy() { Confirm(KeyPrivacy); }

void LegalManager::Reflect(Engine::TypeBuilder<LegalManager>& type)
{
    type.Field("termsOfServiceUrl", &LegalManager::termsOfServiceUrl).Field("privacyUrl", &LegalManager::privacyUrl);
}

} // namespace Modules::Framework::Legal::Managers
