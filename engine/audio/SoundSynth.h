#pragma once

#include "engine/audio/PcmBuffer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The game's music and sounds are made at start rather than shipped: a slow, warm music loop (a
// pentatonic music-box arpeggio over a soft pad) and short, soft effects. Everything is
// deterministic, so the same buffers come out on every run.
class SoundSynth {
public:
    // The clip names. Music: "theme". Sounds: "tap", "merge" (rising chime), "throw" (whoosh),
    // "order" (bells), "levelup" (fanfare), "quest" (quest complete).
    static constexpr std::string_view MusicClip = "theme";
    static const std::vector<std::string_view>& GetSoundNames();

    static constexpr int MusicSampleRate = 22050;
    static constexpr int SoundSampleRate = 44100;
    static constexpr double MusicLoopSeconds = 16.0;

    // Changes whenever any clip would come out different, so a cache of older clips is not used.
    static constexpr uint32_t Version = 1;
    // How long a clip is (music or sound), known without making it; 0 for an unknown name.
    static double GetClipSeconds(std::string_view name);

    // The music loop: stereo, exactly MusicLoopSeconds long, and seamless when repeated.
    static PcmBuffer MakeMusicLoop();
    // One sound by name; an empty buffer for an unknown name.
    static PcmBuffer MakeSound(std::string_view name);
};

} // namespace Engine
