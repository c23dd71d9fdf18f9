#pragma once

#include "engine/audio/PcmBuffer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The game's synthesised clips kept on disk beside the save, so that a start with the cache warm
// makes nothing. The file is private to the player and replaced in one step (PrivateFiles), so a
// crash never leaves half a cache under the real name. A file that is
// damaged, cut short, made for another version of the clips or for other clip names is ignored;
// the caller makes the clips again and writes a new one.
class SoundCache {
public:
    struct Clip {
        std::string name;
        PcmBuffer pcm;
    };

    // The clips in the order of `names`, or none when the file is missing or not a sound cache of
    // this version with exactly these clips.
    static std::optional<std::vector<Clip>> Read(const std::filesystem::path& path, uint32_t version,
                                                 const std::vector<std::string>& names);
    // False (with the reason logged at info level) when the file could not be written.
    static bool Write(const std::filesystem::path& path, uint32_t version, const std::vector<Clip>& clips);
};

} // namespace Engine
