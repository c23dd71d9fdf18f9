#pragma once

#include "engine/content/Asset.h"
#include "framework/currency/data_objects/CurrencyDefinition.h"
#include "framework/utilities/IdList.h"

namespace Modules::Framework::Currency::DataObjects {

// The authored list of currencies, enumerable in list order; FindById answers the first definition
// with the id, or null.
class CurrencyDefinitions : public Engine::Asset, public Utilities::IdList<CurrencyDefinition> {
public:
    static void Reflect(Engine::TypeBuilder<CurrencyDefinitions>& type);
};

} // namespace Modules::Framework::Currency::DataObjects
