/*
 * Holds the player's balances, changes them through the shared ledger and tells listeners about
 * each success. The ledger works on the definitions and the collection handed to it and returns
 * the new balance, or nothing when it refuses. Loading replaces the balances with the stored
 * record and then adds defaults, so it belongs before the first credit or debit. Saving is a
 * separate call that neither Credit nor Debit makes.
 */
#include "framework/currency/managers/CurrencyManager.h"

#include "engine/json/Records.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/UnreadableValues.h"
#include "framework/currency/CurrencyMessages.h"
#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/managers/QuantityLedger.h"

namespace Modules::Framework::Currency::Managers {

using DataObjects::CurrencyDefinitions;
using DataObjects::CurrencyQuantity;
using DataObjects::CurrencyQuantityCollection;

namespace {

using Ledger = QuantityLedger<CurrencyDefinitions, CurrencyQuantityCollection, CurrencyQuantity>;

// A reference to the fixed texts, so the wording stays in one place.
constexpr const LedgerMessages& Messages = CurrencyMessages::Ledger;

} // namespace

int CurrencyManager::GetAmount(int currencyId) const { return Ledger::GetAmount(currencyQuantityCollection, currencyId); }

// An exact match is enough: a balance of 250 covers a price of 250.
bool CurrencyManager::HasAmount(int currencyId, int amount) const { return GetAmount(currencyId) >= amount; }

bool CurrencyManager::HasAmount(const CurrencyQuantity& quantity) const
{
    return HasAmount(quantity.currencyId, quantity.amount);
}

// Each entry is checked on its own against the full balance, which works because a collection has
// one entry per currency. An empty collection is always covered.
bool CurrencyManager::HasAmounts(const CurrencyQuantityCollection& quantities) const
{
    for (const CurrencyQuantity& quantity : quantities)
        if (!HasAmount(quantity))
            return false;
    return true;
}

void CurrencyManager::Credit(int currencyId, int amount)
{
    const auto balance =
        Ledger::Credit(currencyDefinitions.get(), currencyQuantityCollection, currencyId, amount, Messages);
    // A refused credit raises no event, and the caller is not told.
    if (!balance)
        return;
    // The balance has already changed when the listeners run, and onCredit comes before onChange.
    // With a cap of 100, crediting 50 to a balance of 80 reports 50 here and 100 in onChange.
    onCredit.Invoke(Events::CurrencyCreditEvent(currencyId, amount));
    onChange.Invoke(Events::CurrencyChangeEvent(currencyId, *balance));
}

void CurrencyManager::Credit(const CurrencyQuantity& quantity) { Credit(quantity.currencyId, quantity.amount); }

bool CurrencyManager::Debit(int currencyId, int amount)
{
    const auto balance =
        Ledger::Debit(currencyDefinitions.get(), currencyQuantityCollection, currencyId, amount, Messages);
    // False means that nothing was taken and no event was raised, so callers must check it before
    // handing out what was paid for.
    if (!balance)
        return false;
    onDebit.Invoke(Events::CurrencyDebitEvent(currencyId, amount));
    onChange.Invoke(Events::CurrencyChangeEvent(currencyId, *balance));
    return true;
}

bool CurrencyManager::Debit(const CurrencyQuantity& quantity) { return Debit(quantity.currencyId, quantity.amount); }

void CurrencyManager::InitDefaults() { Ledger::InitDefaults(currencyDefinitions.get(), currencyQuantityCollection); }

void CurrencyManager::LoadGameState()
{
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // With nothing stored, as on a first start, the balances come from the defaults alone.
    if (const auto text = Engine::FindStoredText(store, PrefsKey)) {
        Engine::Log::Info(*text);
        // An unreadable record (not JSON, a wrong member type, an amount beyond the 32-bit range)
        // is kept aside and leaves the balances as they are; the defaults below fill in what is missing.
        if (auto loaded = Engine::FromJsonText<CurrencyQuantityCollection>(*text, Engine::ReadMode::Strict))
            currencyQuantityCollection = std::move(*loaded);
        else
            Engine::KeepUnreadableValue(store, PrefsKey, "not a readable balance record");
    }
    // Must follow the load, because a loaded record replaces the whole collection and would
    // discard defaults added earlier.
    InitDefaults();
    isLoaded = true;
}

void CurrencyManager::SaveGameState()
{
    const std::string text = Engine::ToJsonText(currencyQuantityCollection);
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    // SetString hands over the text under the key that LoadGameState reads; Save then asks the
    // store to keep it.
    store.SetString(PrefsKey, text);
    store.Save();
    Engine::Log::Info(text);
}

void CurrencyManager::OnDestroy()
{
    // Drops the listeners of all three events, so none is called through this manager after its
    // end.
    onChange.RemoveAllListeners();
    onCredit.RemoveAllListeners();
    onDebit.RemoveAllListeners();
}

void CurrencyManager::Reflect(Engine::TypeBuilder<CurrencyManager>& type)
{
    type.Field("currencyDefinitions", &CurrencyManager::currencyDefinitions)
        .Field("currencyQuantityCollection", &CurrencyManager::currencyQuantityCollection)
        .Field("onChange", &CurrencyManager::onChange)
        .Field("onCredit", &CurrencyManager::onCredit)
        .Field("onDebit", &CurrencyManager::onDebit);
}

} // namespace Modules::Framework::Currency::Managers
