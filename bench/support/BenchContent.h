#pragma once

#include <cstdlib>
#include <filesystem>

namespace Bench {

// The game's content folder for benchmarks: $LB_CONTENT when set, else the source tree's.
inline std::filesystem::path FindContentFolder()
{
    if (const char* named = std::getenv("LB_CONTENT"))
        return named;
    return std::filesystem::path(LB_SOURCE_DIR) / "content";
}

} // namespace Bench
