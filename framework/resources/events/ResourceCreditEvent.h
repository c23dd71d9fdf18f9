#pragma once

namespace Modules::Framework::Resources::Events {

// Raised after every successful credit: amount is what was passed to Credit, totalAmount the new total.
class ResourceCreditEvent {
public:
    ResourceCreditEvent(int resourceId, int amount, int totalAmount)
        : resourceId(resourceId), amount(amount), totalAmount(totalAmount)
    {
    }

    const int resourceId;
    const int amount;
    const int totalAmount;
};

} // namespace Modules::Framework::Resources::Events
