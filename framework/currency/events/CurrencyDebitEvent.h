#pragma once

namespace Modules::Framework::Currency::Events {

// Raised after every successful debit. amount is the amount passed to Debit.
class CurrencyDebitEvent {
public:
    CurrencyDebitEvent(int currencyId, int amount) : currencyId(currencyId), amount(amount) {}

    const int currencyId;
    const int amount;
};

} // namespace Modules::Framework::Currency::Events
