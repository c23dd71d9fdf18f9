/*
 * Scans the samples of all channels together, widened to int so that -32768 counts as 32768.
 */
#include "engine/audio/PcmBuffer.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

int PcmBuffer::GetPeak() const
{
    int peak = 0;
    for (int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

} // namespace Engine
