#pragma once

#include "framework/currency/managers/QuantityLedger.h"

// The log texts of the currency manager. They are fixed: tests and readers of the log rely on them
// word for word, so they are written only here and never reworded.
namespace Modules::Framework::Currency::CurrencyMessages {

// Followed by the id: "Invalid currencyId: 7", "Currency not initialized: 7".
inline constexpr Managers::LedgerMessages Ledger{ "Invalid currencyId: ", "Currency not initialized: " };

} // namespace Modules::Framework::Currency::CurrencyMessages
