#pragma once

namespace Modules::Framework::Currency::Events {

// Raised after every successful credit. amount is the amount passed to Credit, not what was added
// after clamping.
class CurrencyCreditEvent {
public:
    CurrencyCreditEvent(int currencyId, int amount) : currencyId(currencyId), amount(amount) {}

    const int currencyId;
    const int amount;
};

} // namespace Modules::Framework::Currency::Events
