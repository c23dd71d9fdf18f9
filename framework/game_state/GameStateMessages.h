#pragma once

#include <string>
#include <string_view>

// The log texts shared by the owners of stored records. They are fixed: tests and readers of the
// log rely on them word for word, so they are written only here and never reworded.
namespace Modules::Framework::GameState::GameStateMessages {

// A stored record that could not be read, by its key ("Failed to deserialize queststates").
inline std::string FailedToDeserialize(std::string_view key) { return "Failed to deserialize " + std::string(key); }

} // namespace Modules::Framework::GameState::GameStateMessages
