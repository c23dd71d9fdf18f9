#pragma once

#include "engine/json/Records.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Currency::DataObjects {

// An amount of one currency: a balance entry, a price or a reward.
struct CurrencyQuantity {
    int currencyId = 0;
    int amount = 0;

    int GetId() const { return currencyId; }
    bool operator==(const CurrencyQuantity&) const = default;

    static void Reflect(Engine::TypeBuilder<CurrencyQuantity>& type);

    // {"currencyId": 1, "amount": 250}; stored in the ledger's record.
    LB_RECORD(CurrencyQuantity, currencyId, amount)
};

} // namespace Modules::Framework::Currency::DataObjects
