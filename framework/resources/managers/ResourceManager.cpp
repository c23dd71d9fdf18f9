/*
 * Keeps the resource totals in one collection and leaves the arithmetic and the checks to the
 * shared ledger, which also serves currencies. Credit and Debit raise events only when the ledger
 * returns a new total. Changes stay in memory until SaveGameState writes the collection;
 * LoadGameState reads it back and then fills in defaults.
 */
#include "framework/resources/managers/ResourceManager.h"

#include "engine/json/Records.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/currency/managers/QuantityLedger.h"
#include "framework/resources/ResourceMessages.h"
#include "framework/resources/data_objects/ResourceDefinitions.h"

namespace Modules::Framework::Resources::Managers {

using DataObjects::ResourceDefinitions;
using DataObjects::ResourceQuantity;
using DataObjects::ResourceQuantityCollection;

namespace {

using Ledger = Currency::Managers::QuantityLedger<ResourceDefinitions, ResourceQuantityCollection, ResourceQuantity>;

constexpr const Currency::Managers::LedgerMessages& Messages = ResourceMessages::Ledger;

} // namespace

int ResourceManager::GetAmount(int resourceId) const { return Ledger::GetAmount(resourceQuantityCollection, resourceId); }

// The bound is inclusive: with a total of 5, asking for 5 is true and asking for 6 is false.
bool ResourceManager::HasAmount(int resourceId, int amount) const { return GetAmount(resourceId) >= amount; }

bool ResourceManager::HasAmount(const ResourceQuantity& quantity) const
{
    return HasAmount(quantity.resourceId, quantity.amount);
}

void ResourceManager::Credit(int resourceId, int amount)
{
    const auto total =
        Ledger::Credit(resourceDefinitions.get(), resourceQuantityCollection, resourceId, amount, Messages);
    // An empty result means the ledger refused the credit, so no listener hears of it. A total of
    // 0 is still a result and passes this test.
    if (!total)
        return;
    // Listeners of the specific event run before those of onChange. Both receive the amount as
    // passed in, next to the total that the ledger reports.
    onCredit.Invoke(Events::ResourceCreditEvent(resourceId, amount, *total));
    onChange.Invoke(Events::ResourceChangeEvent(resourceId, amount, *total));
}

void ResourceManager::Credit(const ResourceQuantity& quantity) { Credit(quantity.resourceId, quantity.amount); }

// The return value tells the caller whether the debit was made, so whatever is being paid for
// should be granted only on true.
bool ResourceManager::Debit(int resourceId, int amount)
{
    const auto total =
        Ledger::Debit(resourceDefinitions.get(), resourceQuantityCollection, resourceId, amount, Messages);
    if (!total)
        return false;
    onDebit.Invoke(Events::ResourceDebitEvent(resourceId, amount, *total));
    onChange.Invoke(Events::ResourceChangeEvent(resourceId, amount, *total));
    return true;
}

bool ResourceManager::Debit(const ResourceQuantity& quantity) { return Debit(quantity.resourceId, quantity.amount); }

void ResourceManager::InitDefaults() { Ledger::InitDefaults(resourceDefinitions.get(), resourceQuantityCollection); }

void ResourceManager::LoadGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    if (const auto text = Engine::FindStoredText(store, PrefsKey)) {
        // The collection is replaced only after the whole text has been read. On failure it keeps
        // its present content, and the unreadable text is set aside so that a later save does not
        // lose it.
        if (auto loaded = Engine::FromJsonText<ResourceQuantityCollection>(*text, Engine::ReadMode::Strict))
            resourceQuantityCollection = std::move(*loaded);
        else
            Engine::KeepUnreadableValue(store, PrefsKey, "not a readable counter record");
    }
    // Has to follow the load, because assigning the loaded collection would discard defaults added
    // earlier. It also runs when nothing was stored, which is how a first start gets its amounts.
    InitDefaults();
}

// Writes the whole collection as one JSON text under the key that LoadGameState reads; neither
// Credit nor Debit calls this.
void ResourceManager::SaveGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.SetString(PrefsKey, Engine::ToJsonText(resourceQuantityCollection));
    store.Save();
}

void ResourceManager::OnDestroy()
{
    // Drops the remaining listeners of all three events, so that none stays registered with a
    // destroyed manager.
    onChange.RemoveAllListeners();
    onCredit.RemoveAllListeners();
    onDebit.RemoveAllListeners();
}

void ResourceManager::Reflect(Engine::TypeBuilder<ResourceManager>& type)
{
    // The totals are bound as well as the definitions, so content can supply a starting
    // collection; a successful load replaces it entirely.
    type.Field("resourceDefinitions", &ResourceManager::resourceDefinitions)
        .Field("resourceQuantityCollection", &ResourceManager::resourceQuantityCollection)
        .Field("onChange", &ResourceManager::onChange)
        .Field("onCredit", &ResourceManager::onCredit)
        .Field("onDebit", &ResourceManager::onDebit);
}

} // namespace Modules::Framework::Resources::Managers
