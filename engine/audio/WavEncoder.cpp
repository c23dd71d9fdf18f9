#include "engine/audio/WavEncoder.h"

#include <cstring>

namespace Engine {
namespace {

// Writes little-endian fields into a buffer sized up front.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& bytes) : bytes(bytes) {}

    void U32(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes[at++] = static_cast<uint8_t>(value >> shift);
    }
    void U16(uint16_t value)
    {
        bytes[at++] = static_cast<uint8_t>(value);
        bytes[at++] = static_cast<uint8_t>(value >> 8);
    }
    void Tag(const char* tag)
    {
        std::memcpy(&bytes[at], tag, 4);
        at += 4;
    }

private:
    std::vector<uint8_t>& bytes;
    size_t at = 0;
};

constexpr size_t HeaderBytes = 44;

} // namespace

std::vector<uint8_t> EncodeWav(const PcmBuffer& pcm)
{
    const auto dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const auto channels = static_cast<uint16_t>(pcm.channels);
    const auto sampleRate = static_cast<uint32_t>(pcm.sampleRate);
    std::vector<uint8_t> bytes(HeaderBytes + dataBytes);
    ByteWriter writer(bytes);
    writer.Tag("RIFF");
    writer.U32(36 + dataBytes);
    writer.Tag("WAVE");
    writer.Tag("fmt ");
    writer.U32(16); // size of the format block
    writer.U16(1);  // integer PCM
    writer.U16(channels);
    writer.U32(sampleRate);
    writer.U32(sampleRate * channels * 2);           // bytes per second
    writer.U16(static_cast<uint16_t>(channels * 2)); // bytes per frame
    writer.U16(16);                                  // bits per sample
    writer.Tag("data");
    writer.U32(dataBytes);
    // WAV samples are little-endian whatever the machine is.
    for (int16_t sample : pcm.samples)
        writer.U16(static_cast<uint16_t>(sample));
    return bytes;
}

} // namespace Engine
