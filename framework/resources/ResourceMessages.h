#pragma once

#include "framework/currency/managers/QuantityLedger.h"

// The log texts of the resource manager. They are fixed: tests and readers of the log rely on them
// word for word, so they are written only here and never reworded.
namespace Modules::Framework::Resources::ResourceMessages {

// Followed by the id: "Invalid resourceId: 7", "Resource not initialized: 7".
inline constexpr Currency::Managers::LedgerMessages Ledger{ "Invalid resourceId: ", "Resource not initialized: " };

} // namespace Modules::Framework::Resources::ResourceMessages
