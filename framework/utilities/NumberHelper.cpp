/*
 * Integer helpers for numbers on display. Both work in long long, because neither the distance
 * between two ints nor the negation of INT_MIN is sure to fit in an int.
 */
#include "framework/utilities/NumberHelper.h"

namespace Modules::Framework::Utilities {

int NumberHelper::CountIncremental(int from, int to)
{
    // The distance is taken wide: from INT_MIN to INT_MAX does not fit in an int.
    const long long distance = static_cast<long long>(to) - from;
    if (distance == 0)
        return to;
    const long long size = distance > 0 ? distance : -distance;
    long long step = 1;
    // The comparison is strict: a distance of 1000 steps by 100, and one of 10 or less steps by 1.
    for (long long candidate = 1000000; candidate > 1; candidate /= 10)
        if (size > candidate) {
            step = candidate;
            break;
        }
    return static_cast<int>(distance > 0 ? from + step : from - step);
}

std::string NumberHelper::FormatThousands(int value)
{
    const long long wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (wide < 0)
        text.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in when the digits left, this one included, are a multiple of three: 12345
        // gets it at i = 2, giving "12.345".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text.push_back('.');
        text.push_back(digits[i]);
    }
    return text;
}

} // namespace Modules::Framework::Utilities
