/*
 * Declares the single entry point that registers the currency types.
 */
#pragma once

namespace Modules::Framework::Currency {

void RegisterCurrencyTypes();

} // namespace Modules::Framework::Currency
