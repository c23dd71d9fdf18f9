/*
 * Reads and records the two consents directly in the preference store. The manager keeps no copy,
 * so a confirmation shows in the next query.
 */
#include "framework/legal/managers/LegalManager.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/store/PreferenceStore.h"

namespace Modules::Framework::Legal::Managers {

namespace {

bool IsConfirmed(const char* key) { return Engine::PreferenceStore::Current().FindInt(key) == 1; }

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
