#pragma once

#include <string>

namespace Modules::Framework::Utilities {

class NumberHelper {
public:
    // One display step from `from` toward `to`: the largest power of ten (1 up to 1000000) that is
    // smaller than the distance, so the shown number never overshoots and slows down as it nears the
    // target. 0 -> 2500 shows 1000, 2000, 2100, ..., 2400, 2410, ...
    static int CountIncremental(int from, int to);

    // A whole number with "." between groups of three digits, as German writes it, in every language:
    // 1234567 is "1.234.567", -1234 is "-1.234".
    static std::string FormatThousands(int value);
};

} // namespace Modules::Framework::Utilities
