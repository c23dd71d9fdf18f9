#pragma once

namespace Modules::Framework::Currency::Events {

// Raised after every successful credit or debit. amount is the new balance.
class CurrencyChangeEvent {
public:
    CurrencyChangeEvent(int currencyId, int amount) : currencyId(currencyId), amount(amount) {}

    const int currencyId;
    const int amount;
};

} // namespace Modules::Framework::Currency::Events
