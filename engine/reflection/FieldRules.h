/*
 * Builds the checks that TypeBuilder::Field runs once on a compiled number while content loads;
 * each returns nothing when the value passes, or the expected text for the failure message.
 */
#pragma once

#include "engine/reflection/FieldCodec.h"

#include <optional>
#include <string>

// The usual rules of authored numbers, for TypeBuilder::Field(name, member, rule):
//   type.Field("rechargeRate", &Supply::rechargeRate, Engine::Rules::Positive<float>("a time above 0 seconds"));
namespace Engine::Rules {

// Zero itself fails, as the comparison is strict.
template <class T>
FieldRule<T> Positive(std::string expected = "a value above 0")
{
    return [expected = std::move(expected)](const T& value) -> std::optional<std::string> {
        if (value > T{})
            return std::nullopt;
        return expected;
    };
}

// Zero passes; for an unsigned type the rule always holds.
template <class T>
FieldRule<T> NonNegative(std::string expected = "a value of 0 or more")
{
    return [expected = std::move(expected)](const T& value) -> std::optional<std::string> {
        if (value >= T{})
            return std::nullopt;
        return expected;
    };
}

// The bound is inclusive: with lowest 1, a value of 1 passes and 0 fails.
template <class T>
FieldRule<T> AtLeast(T lowest, std::string expected)
{
    return [lowest, expected = std::move(expected)](const T& value) -> std::optional<std::string> {
        if (value >= lowest)
            return std::nullopt;
        return expected;
    };
}

} // namespace Engine::Rules
