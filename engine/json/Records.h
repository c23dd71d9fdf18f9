#pragma once

// Plain persisted records <-> JSON text. A record declares its members with
// NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT (or the non-intrusive form): members are written in
// declaration order, missing members keep their defaults, unknown members are ignored, and text that
// is not valid JSON, or a member of the wrong type, fails the read.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

template <class T>
std::string ToJsonText(const T& record)
{
    return Json(record).dump();
}

// The record, or nothing when the text is not valid JSON, is not an object, or a member has the wrong
// type.
template <class T>
std::optional<T> FromJsonText(std::string_view text)
{
    try {
        const Json json = Json::parse(text);
        if (!json.is_object())
            return std::nullopt;
        T record{};
        from_json(json, record);
        return record;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace Engine
