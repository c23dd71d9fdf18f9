#pragma once

#include "framework/currency/data_objects/CurrencyQuantity.h"
#include "framework/utilities/IdList.h"

namespace Modules::Framework::Currency::DataObjects {

// One entry per currency: the balances of the player (stored under "currency_state") or a list of
// prices. Add ignores an entry whose currency is already present.
class CurrencyQuantityCollection : public Utilities::IdList<CurrencyQuantity> {
public:
    static void Reflect(Engine::TypeBuilder<CurrencyQuantityCollection>& type);

    // {"items": [...]}, entries in collection order.
    LB_RECORD(CurrencyQuantityCollection, items)
};

} // namespace Modules::Framework::Currency::DataObjects
