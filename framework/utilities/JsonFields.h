#pragma once

// Strict readers for the members of persisted records, for the records that write their JSON by hand.
// Include only in .cpp files: it pulls in the JSON library.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Modules::Framework::Utilities {

// A JSON value as a 32-bit int. A value that is not a whole number, or one outside the 32-bit signed
// range, fails the read: the JSON library itself would wrap 3000000000 around to a negative number
// without a word, and a balance must never change sign on its way through the save.
inline int ToInt32(const nlohmann::ordered_json& value, const std::string& what)
{
    if (!value.is_number_integer())
        throw nlohmann::ordered_json::type_error::create(302, what + " must be an integer", nullptr);
    const bool isInRange = value.is_number_unsigned()
                               ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                     value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!isInRange)
        throw nlohmann::ordered_json::out_of_range::create(406, what + " is out of range", nullptr);
    return value.get<int>();
}

// Reads an int member into value; a missing member keeps the value it has.
inline void ReadInt32(const nlohmann::ordered_json& object, const char* name, int& value)
{
    const auto found = object.find(name);
    if (found != object.end())
        value = ToInt32(*found, std::string("member \"") + name + "\"");
}

// Reads an array of int, every element as strictly as ToInt32.
inline std::vector<int> ReadInt32Array(const nlohmann::ordered_json& array)
{
    if (!array.is_array())
        throw nlohmann::ordered_json::type_error::create(302, "an array of integers is expected", nullptr);
    std::vector<int> values;
    values.reserve(array.size());
    for (const auto& element : array)
        values.push_back(ToInt32(element, "an array element"));
    return values;
}

// The state collections' shape, {"items": [...]}. A missing list reads as empty.
template <class Item>
void WriteItems(nlohmann::ordered_json& json, const std::vector<Item>& items)
{
    json = nlohmann::ordered_json::object();
    json["items"] = items;
}

template <class Item>
void ReadItems(const nlohmann::ordered_json& json, std::vector<Item>& items)
{
    if (!json.is_object())
        throw nlohmann::ordered_json::type_error::create(302, "a collection must be an object", nullptr);
    const auto found = json.find("items");
    if (found == json.end())
        return;
    if (!found->is_array())
        throw nlohmann::ordered_json::type_error::create(302, "member \"items\" must be an array", nullptr);
    items = found->get<std::vector<Item>>();
}

} // namespace Modules::Framework::Utilities
