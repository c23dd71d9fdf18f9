#pragma once

namespace Modules::Framework::Resources::Events {

// Raised after every successful credit or debit, after the credit or debit event. Unlike the currency
// change event it carries both the change (amount, as passed) and the new total.
class ResourceChangeEvent {
public:
    ResourceChangeEvent(int resourceId, int amount, int totalAmount)
        : resourceId(resourceId), amount(amount), totalAmount(totalAmount)
    {
    }

    const int resourceId;
    const int amount;
    const int totalAmount;
};

} // namespace Modules::Framework::Resources::Events
