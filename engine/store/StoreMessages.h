#pragma once

#include <string>
#include <string_view>

// The log texts that both preference stores write, kept in one place so that the in-memory store
// used by tests says exactly what the SQLite store says on a device.
namespace Engine::StoreMessages {

inline std::string NonFiniteFloat(std::string_view key)
{
    return "Preference store: refused to store a float that is not finite under '" + std::string(key) + "'";
}

inline std::string UnbalancedBatch() { return "Preference store: EndBatch without a matching BeginBatch"; }

inline std::string DiscardedSave(std::string_view where)
{
    return "Preference store '" + std::string(where) + "': a write since the last save failed, so the pending writes were discarded";
}

} // namespace Engine::StoreMessages
