#pragma once

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Currency::DataObjects {

// One currency as authored: 1 is coins, 2 dream points. The name, code and icon are for display; the
// currency rules read only the id, the default and the cap.
struct CurrencyDefinition {
    int currencyId = 0;
    std::string name;
    std::string code;
    std::string icon; // sprite name
    // Balance given when the currency has no stored balance.
    int defaultAmount = 0;
    // Upper bound of the balance; 0 or less means no bound but the largest 32-bit signed integer.
    int maxAmount = 0;

    int GetId() const { return currencyId; }

    static void Reflect(Engine::TypeBuilder<CurrencyDefinition>& type);
};

} // namespace Modules::Framework::Currency::DataObjects
