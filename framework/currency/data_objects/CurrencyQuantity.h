#pragma once

#include <nlohmann/json_fwd.hpp>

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

    // {"currencyId": 1, "amount": 250}. A member that is not a 32-bit integer fails the read.
    friend void to_json(nlohmann::ordered_json& json, const CurrencyQuantity& quantity);
    friend void from_json(const nlohmann::ordered_json& json, CurrencyQuantity& quantity);
};

} // namespace Modules::Framework::Currency::DataObjects
