#pragma once

// One outbox line under construction. Included only by the outbox SDKs' .cpp files.

#include "engine/core/Calendar.h"

#include <nlohmann/json.hpp>

namespace Engine::Outbox {

using Json = nlohmann::ordered_json;

// {"time": local time, "event": kind}; the caller adds the event's members.
inline Json Line(const char* event) { return Json{ { "time", Calendar::Now().ToString() }, { "event", event } }; }

// Texts from content may hold any bytes: invalid UTF-8 is replaced rather than failing the write.
inline std::string Dump(const Json& line) { return line.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace Engine::Outbox
