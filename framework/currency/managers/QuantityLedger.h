#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace Modules::Framework::Currency::Managers {

// The warnings of one kind of counter ("Invalid currencyId: ", "Currency not initialized: ").
struct LedgerMessages {
    std::string_view invalidId;
    std::string_view notInitialized;
};

// The rules that currencies and resource counters share: a balance per id, credits clamped to
// 0..cap, debits only of what is held, defaults for ids without a balance. Managers call these and
// raise their own events with the result, since the two kinds of counter announce changes
// differently.
//
// Definitions: FindById(id) -> const definition* with defaultAmount and maxAmount; enumerable.
// Collection: FindById(id) -> quantity* with amount; Add(quantity); Quantity{id, amount}.
template <class Definitions, class Collection, class Quantity>
class QuantityLedger {
public:
    static int GetAmount(const Collection& balances, int id)
    {
        const auto* entry = balances.FindById(id);
        return entry ? entry->amount : 0;
    }

    // Returns the new balance, or nothing when the credit did not apply.
    static std::optional<int> Credit(const Definitions* definitions, Collection& balances, int id, int amount,
                                     const LedgerMessages& messages)
    {
        const auto* definition = definitions ? definitions->FindById(id) : nullptr;
        if (!definition) {
            Engine::Log::Warning(std::string(messages.invalidId) + std::to_string(id));
            return std::nullopt;
        }
        auto* entry = balances.FindById(id);
        if (!entry)
            return std::nullopt;
        const long long cap = definition->maxAmount > 0 ? definition->maxAmount : INT_MAX;
        // The sum is taken wide so that a credit near the top of the range clamps instead of wrapping.
        const long long sum = static_cast<long long>(entry->amount) + amount;
        entry->amount = static_cast<int>(std::clamp<long long>(sum, 0, cap));
        return entry->amount;
    }

    // Returns the new balance, or nothing when the debit was refused.
    static std::optional<int> Debit(const Definitions* definitions, Collection& balances, int id, int amount,
                                    const LedgerMessages& messages)
    {
        const auto* definition = definitions ? definitions->FindById(id) : nullptr;
        if (!definition) {
            Engine::Log::Warning(std::string(messages.invalidId) + std::to_string(id));
            return std::nullopt;
        }
        auto* entry = balances.FindById(id);
        if (!entry) {
            Engine::Log::Warning(std::string(messages.notInitialized) + std::to_string(id));
            return std::nullopt;
        }
        if (entry->amount < amount)
            return std::nullopt;
        // No cap applies to a debit; a negative amount (a refund in disguise) still must not overflow.
        const long long rest = static_cast<long long>(entry->amount) - amount;
        entry->amount = static_cast<int>(std::min<long long>(rest, INT_MAX));
        return entry->amount;
    }

    // Gives every defined id without a balance its default. Existing balances are kept even above the
    // cap, and balances of ids that lost their definition stay.
    static void InitDefaults(const Definitions* definitions, Collection& balances)
    {
        if (!definitions)
            return;
        for (const auto& definition : *definitions)
            if (!balances.FindById(definition.GetId()))
                balances.Add(Quantity{ definition.GetId(), definition.defaultAmount });
    }
};

} // namespace Modules::Framework::Currency::Managers
