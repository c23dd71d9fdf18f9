#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Signed 16-bit sound samples, interleaved when there is more than one channel.
struct PcmBuffer {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    int64_t GetFrameCount() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
    double GetSeconds() const { return sampleRate > 0 ? static_cast<double>(GetFrameCount()) / sampleRate : 0.0; }
    // The largest absolute sample value (0 for silence).
    int GetPeak() const;
};

} // namespace Engine
