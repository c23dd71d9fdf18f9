#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Floating-point numbers as text, for everything the game writes and reads back: the JSON writer and
// reader, the preference store, scripts, markup. Use these, never std::to_chars/std::from_chars on a
// float or double: the web build's C++ library has no floating-point charconv.
//
// Formatting gives the shortest text that reads back to the very same value, plain or with an
// exponent, whichever is shorter ("0.1", "100", "1e-05", "1.7976931348623157e+308"); -0.0 is "-0".
// Infinities and NaN come out as "inf", "-inf" and "nan", which the parsers refuse: callers that may
// meet them decide themselves what to write.
//
// Parsing takes the whole text or nothing: an optional minus, digits with an optional point, an
// optional exponent ("-1.5e-7", ".5", "5."). No plus sign, no spaces, no hexadecimal, no inf or nan;
// a value too large for the type, or so small that it would round to zero, is refused. Parsing does
// not depend on the C locale's decimal point.
std::string FormatDouble(double value);
std::string FormatFloat(float value);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The same conversions built on snprintf and strtod, which the functions above use where the C++
// library lacks floating-point charconv. Public so that the native tests hold both to one table.
// The text is the shortest form except, rarely, one digit longer next to a power of two; it always
// reads back to the same value.
namespace FloatTextFallback {
std::string FormatDouble(double value);
std::string FormatFloat(float value);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
} // namespace FloatTextFallback

// Whether this build uses the C++ library's charconv (false: the fallback).
bool UsesLibraryFloatCharconv();

} // namespace Engine
