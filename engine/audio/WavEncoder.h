#pragma once

#include "engine/audio/PcmBuffer.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A complete RIFF/WAVE file (PCM, 16 bit) in memory, which SDL_mixer reads as a sound or as music.
std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm);

} // namespace Engine
