#pragma once

#include "engine/events/Event.h"
#include "framework/currency/data_objects/CurrencyQuantity.h"
#include "framework/currency/data_objects/CurrencyQuantityCollection.h"
#include "framework/currency/events/CurrencyChangeEvent.h"
#include "framework/currency/events/CurrencyCreditEvent.h"
#include "framework/currency/events/CurrencyDebitEvent.h"
#include "framework/game_state/GameStateComponent.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Currency::DataObjects {
class CurrencyDefinitions;
}

namespace Modules::Framework::Currency::Managers {

// Keeps one balance per currency, applies credits and debits under the rules of the definitions and
// announces every change. Balances reach the store only when the game state is saved.
class CurrencyManager : public GameState::Components::GameStateComponent {
public:
    static constexpr const char* PrefsKey = "currency_state";
    static constexpr int Coins = 1;
    static constexpr int DreamPoints = 2;

    std::shared_ptr<const DataObjects::CurrencyDefinitions> currencyDefinitions;
    // The balances: the authored initial value (normally empty), replaced by the loaded record.
    DataObjects::CurrencyQuantityCollection currencyQuantityCollection;

    Engine::Event<Events::CurrencyChangeEvent> onChange;
    Engine::Event<Events::CurrencyCreditEvent> onCredit;
    Engine::Event<Events::CurrencyDebitEvent> onDebit;

    // The balance, or 0 when the currency has no entry.
    int GetAmount(int currencyId) const;
    bool HasAmount(int currencyId, int amount) const;
    bool HasAmount(const DataObjects::CurrencyQuantity& quantity) const;
    // True when every entry passes HasAmount; an empty collection passes.
    bool HasAmounts(const DataObjects::CurrencyQuantityCollection& quantities) const;

    // Adds the amount, clamped to 0..cap; a negative amount lowers the balance, never below 0.
    void Credit(int currencyId, int amount);
    void Credit(const DataObjects::CurrencyQuantity& quantity);
    // Takes the amount if the balance holds it; returns whether it was taken.
    bool Debit(int currencyId, int amount);
    bool Debit(const DataObjects::CurrencyQuantity& quantity);

    void InitDefaults();

    void LoadGameState() override;
    void SaveGameState() override;
    // True once the balances were read from the store (or found missing there).
    bool IsLoaded() const { return isLoaded; }

    static void Reflect(Engine::TypeBuilder<CurrencyManager>& type);

protected:
    void OnDestroy() override;

private:
    bool isLoaded = false;
};

} // namespace Modules::Framework::Currency::Managers
