/*
 * Turns floating-point numbers into short text that reads back to the same value, and parses such
 * text, through the C++ library's charconv where it handles floating point and through snprintf
 * and strtod or strtof elsewhere. Both parsers check the text against one grammar first, so they
 * accept the same spellings. The fallback formatter tries more and more digits until the fallback
 * parser returns the original value, then LayOut chooses plain or exponent notation. The fallback
 * is compiled in both cases; the macro only decides what the public functions call.
 */
#include "engine/core/FloatText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

// libstdc++ announces floating-point charconv with __cpp_lib_to_chars; libc++ 13 (the web build's)
// has integer charconv only and does not.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define LB_LIBRARY_FLOAT_CHARCONV 1
#else
#define LB_LIBRARY_FLOAT_CHARCONV 0
#endif

namespace Engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar both parsers take: -?(digits)(.digits?)?|-?.digits, then (e|E)(+|-)?digits.
bool IsDecimalNumber(std::string_view text)
{
    size_t at = 0;
    const size_t size = text.size();
    if (at < size && text[at] == '-')
        ++at;
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "-" fail.
    size_t mantissaDigits = 0;
    while (at < size && IsDigit(text[at])) {
        ++at;
        ++mantissaDigits;
    }
    if (at < size && text[at] == '.') {
        ++at;
        while (at < size && IsDigit(text[at])) {
            ++at;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (at < size && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < size && (text[at] == '+' || text[at] == '-'))
            ++at;
        size_t exponentDigits = 0;
        while (at < size && IsDigit(text[at])) {
            ++at;
            ++exponentDigits;
        }
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
        if (exponentDigits == 0)
            return false;
    }
    return at == size;
}

// snprintf and strtod use the C locale's decimal point, which a host program may have changed.
std::string_view LocalePoint()
{
    // A locale's decimal point may be longer than one byte, hence a view and not a char.
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? std::string_view(point) : std::string_view(".");
}

template <typename T>
T StringToFloat(const char* text, char** end);
template <>
double StringToFloat<double>(const char* text, char** end) { return std::strtod(text, end); }
// strtof rounds once, straight to float. Narrowing the result of strtod would round twice and
// could end on a neighbouring value.
template <>
float StringToFloat<float>(const char* text, char** end) { return std::strtof(text, end); }

template <typename T>
std::optional<T> FallbackParse(std::string_view text)
{
    // strtod by itself would also take leading spaces, a plus sign, hexadecimal, "inf" and "nan".
    if (!IsDecimalNumber(text))
        return std::nullopt;
    const std::string_view point = LocalePoint();
    // The copy puts in the locale's point and supplies the terminating null that strtod needs and
    // a string_view may lack.
    std::string local;
    local.reserve(text.size() + point.size());
    for (const char c : text) {
        if (c == '.')
            local.append(point);
        else
            local.push_back(c);
    }
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise be mistaken for a new one.
    errno = 0;
    const T value = StringToFloat<T>(local.c_str(), &end);
    // ERANGE may also be reported for a tiny subnormal result, which is still a usable value, so
    // it counts only together with infinity or zero. As a double, "1e-400" is refused, while a
    // plain "0" raises no error and passes.
    const bool outOfRange = errno == ERANGE && (std::isinf(value) || value == T(0));
    if (end != local.c_str() + local.size() || outOfRange || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Zero and minus zero compare equal, so the sign bit is compared too.
bool SameValue(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }
bool SameValue(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// Lays out the shortest digits ("15" with exponent -7 is 1.5e-07) the way the C++ library's
// shortest to_chars does: plain or with an exponent, whichever is shorter, plain on a tie; whole
// numbers written plainly show their exact value.
template <typename T>
std::string LayOut(T value, bool negative, const std::string& digits, int exponent)
{
    const int count = static_cast<int>(digits.size());
    const int absExponent = exponent < 0 ? -exponent : exponent;
    const int exponentWidth = absExponent >= 100 ? 3 : 2;
    // Counts the digits, a point if there is more than one digit, the "e" with its sign, and the
    // exponent's two or three digits. The minus sign is left out of both lengths, as it adds the
    // same to each.
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + exponentWidth;
    // Digits "15" with exponent -7 take 10 characters plainly and 7 as "1.5e-07", so the exponent
    // form wins. Digit "1" with exponent 2 takes 3 plainly against 5, giving "100"; with exponent
    // 5 it takes 6 against 5, giving "1e+05".
    const int plainLength = exponent >= count - 1 ? exponent + 1 : exponent >= 0 ? count + 1
                                                                                 : count - exponent + 1;
    std::string text = negative ? "-" : "";
    if (plainLength <= scientificLength) {
        if (exponent >= count - 1) {
            char buffer[64];
            // Prints the value itself instead of padding the digits with zeros: the float
            // 1073741824 has the shortest digits "10737418", and padding would show 1073741800.
            std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(static_cast<double>(value)));
            text += buffer;
        } else if (exponent >= 0) {
            text += digits.substr(0, static_cast<size_t>(exponent) + 1);
            text += '.';
            text += digits.substr(static_cast<size_t>(exponent) + 1);
        } else {
            text += "0.";
            // Digits "15" with exponent -3 get two zeros after the point: "0.0015".
            text.append(static_cast<size_t>(-exponent - 1), '0');
            text += digits;
        }
        return text;
    }
    text += digits[0];
    if (count > 1) {
        text += '.';
        text += digits.substr(1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', absExponent);
    text += exponentText;
    return text;
}

template <typename T>
std::string FallbackFormat(T value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == T(0))
        return std::signbit(value) ? "-0" : "0";

    // The fewest significant digits whose correctly rounded decimal reads back to the same value.
    const std::string_view point = LocalePoint();
    constexpr int MaxDigits = std::numeric_limits<T>::max_digits10;
    std::string scientific;
    // max_digits10 digits are enough to identify a value, so the last round reads back even if no
    // earlier one did. A candidate rounded out of range, such as 2e+308 for the largest double, is
    // refused by the parser and the search goes on.
    for (int digits = 1; digits <= MaxDigits; ++digits) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        scientific = buffer;
        if (point != ".") {
            // FallbackParse takes only "." as the point, and it puts the locale's own back in
            // before it calls strtod.
            const size_t at = scientific.find(point);
            if (at != std::string::npos)
                scientific.replace(at, point.size(), ".");
        }
        const std::optional<T> back = FallbackParse<T>(scientific);
        if (back && SameValue(*back, value))
            break;
    }

    // "-d.ddde-XX" into its digits and exponent.
    const bool negative = scientific[0] == '-';
    const size_t e = scientific.find('e');
    std::string digits;
    for (size_t at = negative ? 1 : 0; at < e; ++at)
        if (IsDigit(scientific[at]))
            digits.push_back(scientific[at]);
    // atoi takes the sign and the leading zero, so "-07" gives -7.
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    return LayOut(value, negative, digits, exponent);
}

#if LB_LIBRARY_FLOAT_CHARCONV
template <typename T>
std::string LibraryFormat(T value)
{
    // to_chars follows printf, which may write a NaN with a sign, so the special values are
    // spelled out here to match the fallback.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null; result.ptr marks the end of the text.
    return std::string(buffer, result.ptr);
}

template <typename T>
std::optional<T> LibraryParse(std::string_view text)
{
    if (!IsDecimalNumber(text))
        return std::nullopt;
    T value = T(0);
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and reports success for what came
    // before, so the end pointer must be checked as well as the error code.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
#endif

} // namespace

namespace FloatTextFallback {
std::string FormatDouble(double value) { return FallbackFormat(value); }
std::string FormatFloat(float value) { return FallbackFormat(value); }
std::optional<double> ParseDouble(std::string_view text) { return FallbackParse<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return FallbackParse<float>(text); }
} // namespace FloatTextFallback

#if LB_LIBRARY_FLOAT_CHARCONV
std::string FormatDouble(double value)
{
    return LibraryFormat(value);
}
std::string FormatFloat(float value) { return LibraryFormat(value); }
std::optional<double> ParseDouble(std::string_view text) { return LibraryParse<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return LibraryParse<float>(text); }
bool UsesLibraryFloatCharconv() { return true; }
#else
std::string FormatDouble(double value)
{
    return FallbackFormat(value);
}
std::string FormatFloat(float value) { return FallbackFormat(value); }
std::optional<double> ParseDouble(std::string_view text) { return FallbackParse<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return FallbackParse<float>(text); }
bool UsesLibraryFloatCharconv() { return false; }
#endif

} // namespace Engine
