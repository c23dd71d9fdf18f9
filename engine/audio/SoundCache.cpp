/*
 * Turns a list of named PCM clips into one checksummed block of bytes and back. Write lays out a
 * magic, the version, the clip count, the clips and a closing hash, then passes the bytes to
 * PrivateFiles. Read takes the same fields in the same order through a bounds-checked Reader and
 * gives up at the first mismatch, so a caller gets the complete list or nothing. A change to the
 * layout has to be made in both functions.
 */
#include "engine/audio/SoundCache.h"

#include "engine/core/Log.h"
#include "engine/platform/PrivateFiles.h"

#include <cstring>

namespace Engine {
namespace {

constexpr char Magic[8] = { 'L', 'B', 'S', 'N', 'D', 'C', 'A', '1' };
// Far above what the game's clips need; a file claiming more is not ours.
constexpr uint64_t MaxFileBytes = 64u * 1024u * 1024u;

// 64-bit FNV-1a: each byte is XORed in before the multiply, so the order of the bytes matters as
// well as their values.
uint64_t Fnv1a(const char* data, size_t size)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i) {
        // Without the cast, a byte of 0x80 or more would sign-extend where char is signed and
        // change the hash.
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Appends the value's raw bytes in the machine's own byte order. The argument's type sets the
// field's width, so callers cast sizes to the exact type that Read expects.
template <class T>
void Put(std::string& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Reads fixed-size values off the front of a byte range; any read past the end fails the whole parse.
class Reader {
public:
    Reader(const char* data, size_t size) : data(data), left(size) {}
    template <class T>
    bool Get(T& value)
    {
        if (left < sizeof(T))
            return false;
        std::memcpy(&value, data, sizeof(T));
        data += sizeof(T);
        left -= sizeof(T);
        return true;
    }
    bool GetBytes(void* out, uint64_t count)
    {
        // Comparing before subtracting keeps left from wrapping below zero.
        if (count > left)
            return false;
        std::memcpy(out, data, static_cast<size_t>(count));
        data += count;
        left -= static_cast<size_t>(count);
        return true;
    }
    bool IsAtEnd() const { return left == 0; }

private:
    const char* data;
    size_t left;
};

} // namespace

std::optional<std::vector<SoundCache::Clip>> SoundCache::Read(const std::filesystem::path& path, uint32_t version,
                                                              const std::vector<std::string>& names)
{
    const PrivateFiles::ReadResult read = PrivateFiles::Read(path, MaxFileBytes);
    // At least 16 bytes are needed, so bodySize below cannot underflow and the magic lies wholly
    // inside the body.
    if (!read.text || read.text->size() < sizeof(Magic) + sizeof(uint64_t))
        return std::nullopt;
    const std::string& bytes = *read.text;
    // The checksum at the end covers everything before it: a cut or a flipped byte fails here.
    const size_t bodySize = bytes.size() - sizeof(uint64_t);
    uint64_t storedHash = 0;
    std::memcpy(&storedHash, bytes.data() + bodySize, sizeof(uint64_t));
    if (storedHash != Fnv1a(bytes.data(), bodySize) || std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0)
        return std::nullopt;

    Reader reader(bytes.data() + sizeof(Magic), bodySize - sizeof(Magic));
    uint32_t fileVersion = 0, count = 0;
    if (!reader.Get(fileVersion) || fileVersion != version || !reader.Get(count) || count != names.size())
        return std::nullopt;
    std::vector<Clip> clips(count);
    for (uint32_t i = 0; i < count; ++i) {
        Clip& clip = clips[i];
        uint32_t nameLength = 0;
        uint64_t sampleCount = 0;
        // The length is compared with the expected name before the resize, so a wrong length
        // allocates nothing.
        if (!reader.Get(nameLength) || nameLength != names[i].size())
            return std::nullopt;
        clip.name.resize(nameLength);
        if (!reader.GetBytes(clip.name.data(), nameLength) || clip.name != names[i])
            return std::nullopt;
        if (!reader.Get(clip.pcm.sampleRate) || !reader.Get(clip.pcm.channels) || !reader.Get(sampleCount))
            return std::nullopt;
        // The limit of 33,554,432 samples caps the resize below at 64 MiB and keeps the byte count
        // from overflowing.
        if (clip.pcm.sampleRate <= 0 || clip.pcm.sampleRate > 192000 || clip.pcm.channels < 1 || clip.pcm.channels > 2 || sampleCount > MaxFileBytes / sizeof(int16_t))
            return std::nullopt;
        clip.pcm.samples.resize(static_cast<size_t>(sampleCount));
        if (!reader.GetBytes(clip.pcm.samples.data(), sampleCount * sizeof(int16_t)))
            return std::nullopt;
    }
    // Bytes left over after the last clip also reject the file.
    if (!reader.IsAtEnd())
        return std::nullopt;
    return clips;
}

bool SoundCache::Write(const std::filesystem::path& path, uint32_t version, const std::vector<Clip>& clips)
{
    std::string bytes(Magic, sizeof(Magic));
    Put(bytes, version);
    Put(bytes, static_cast<uint32_t>(clips.size()));
    for (const Clip& clip : clips) {
        Put(bytes, static_cast<uint32_t>(clip.name.size()));
        bytes += clip.name;
        Put(bytes, clip.pcm.sampleRate);
        Put(bytes, clip.pcm.channels);
        Put(bytes, static_cast<uint64_t>(clip.pcm.samples.size()));
        bytes.append(reinterpret_cast<const char*>(clip.pcm.samples.data()), clip.pcm.samples.size() * sizeof(int16_t));
    }
    // The hash is computed before Put appends it, so it covers exactly the bytes that Read hashes
    // as the body.
    Put(bytes, Fnv1a(bytes.data(), bytes.size()));

    // A bare file name has no parent folder to create.
    if (path.has_parent_path())
        if (const PrivateFiles::Result made = PrivateFiles::CreateFolder(path.parent_path()); !made.isOk) {
            Log::Info("Sound cache not written: " + made.error);
            return false;
        }
    if (const PrivateFiles::Result written = PrivateFiles::WriteAtomically(path, bytes); !written.isOk) {
        Log::Info("Sound cache not written: " + written.error);
        return false;
    }
    return true;
}

} // namespace Engine
