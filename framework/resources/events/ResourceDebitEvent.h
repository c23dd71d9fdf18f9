#pragma once

namespace Modules::Framework::Resources::Events {

// Raised after every successful debit: amount is what was passed to Debit, totalAmount the new total.
class ResourceDebitEvent {
public:
    ResourceDebitEvent(int resourceId, int amount, int totalAmount)
        : resourceId(resourceId), amount(amount), totalAmount(totalAmount)
    {
    }

    const int resourceId;
    const int amount;
    const int totalAmount;
};

} // namespace Modules::Framework::Resources::Events
