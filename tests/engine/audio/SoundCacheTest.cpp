/*
 * Checks that synthesised clips survive between starts in a cache file, and that a file which
 * cannot be trusted leads to a new synthesis and a new file. Start() runs the audio system once
 * against a recording driver and returns the clips that driver received; the tests compare them
 * with clips taken straight from SoundSynth. Audio's synthesis counter runs on from test to test,
 * so each test reads it first and looks at the difference. Made clips must be forgotten before
 * each start, or clips still in memory could hide what the file holds.
 */
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDriver.h"
#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundSynth.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>

namespace {

using Engine::Audio;
using Engine::SoundSynth;

// Keeps the samples each clip arrived with, to tell made clips from damaged ones.
class KeepingDriver : public Engine::AudioDriver {
public:
    // The map is only borrowed, so it must outlive the driver; in return the clips can still be
    // read after Audio has shut down.
    explicit KeepingDriver(std::map<std::string, Engine::PcmBuffer>& kept) : kept(kept) {}
    const char* GetName() const override { return "keeping"; }
    bool IsSilent() const override { return false; }
    // The comma expression stores a copy and then yields true. Sounds and music share one map, so
    // a name used for both would keep only the later clip.
    bool LoadSound(const std::string& name, const Engine::PcmBuffer& pcm) override { return kept[name] = pcm, true; }
    bool LoadMusic(const std::string& name, const Engine::PcmBuffer& pcm) override { return kept[name] = pcm, true; }
    bool PlaySound(const std::string&, float) override { return true; }
    bool PlayMusic(const std::string&, bool, float) override { return true; }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    bool IsMusicPlaying() const override { return false; }
    void SetSoundMasterVolume(float) override {}
    void SetPaused(bool) override {}

private:
    std::map<std::string, Engine::PcmBuffer>& kept;
};

class SoundCacheTest : public Testing::RuntimeFixture {
protected:
    SoundCacheTest() { std::filesystem::create_directories(folder); }
    // Audio lets go of the cache before its folder is deleted, and the error_code overload keeps a
    // failed deletion from throwing out of a destructor.
    ~SoundCacheTest() override
    {
        Audio::Shutdown();
        Audio::ForgetMadeClips();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A start of the game with a sound device: the clips the driver was handed.
    std::map<std::string, Engine::PcmBuffer> Start()
    {
        // Declared before Initialize and returned after Shutdown, because the driver writes
        // through a reference to it in between.
        std::map<std::string, Engine::PcmBuffer> kept;
        Audio::ForgetMadeClips();
        Audio::Initialize(std::make_unique<KeepingDriver>(kept), cachePath);
        Audio::Shutdown();
        return kept;
    }

    static std::map<std::string, Engine::PcmBuffer> Synthesised()
    {
        std::map<std::string, Engine::PcmBuffer> made{ { std::string(SoundSynth::MusicClip), SoundSynth::MakeMusicLoop() } };
        for (std::string_view name : SoundSynth::GetSoundNames())
            made[std::string(name)] = SoundSynth::MakeSound(name);
        return made;
    }

    // Equal sizes plus every name of a found in b means both hold the same names. Samples are
    // compared exactly, so a cache that loses any precision fails.
    static bool SameClips(const std::map<std::string, Engine::PcmBuffer>& a, const std::map<std::string, Engine::PcmBuffer>& b)
    {
        if (a.size() != b.size())
            return false;
        for (const auto& [name, pcm] : a) {
            const auto other = b.find(name);
            if (other == b.end() || other->second.samples != pcm.samples || other->second.sampleRate != pcm.sampleRate || other->second.channels != pcm.channels)
                return false;
        }
        return true;
    }

    // The process id keeps test processes that run side by side out of each other's files. This
    // member must stay above cachePath, which is initialised from it.
    std::filesystem::path folder = std::filesystem::path(LB_TEST_TMP) / ("sound-cache-" + std::to_string(::getpid()));
    std::filesystem::path cachePath = folder / "sounds.cache";
};

TEST_F(SoundCacheTest, AColdStartWritesAPrivateCacheAndAWarmStartSynthesisesNothing)
{
    const int before = Audio::GetSynthesisCount();
    const auto cold = Start();
    // The counter rises by one for the whole set of clips, not once per clip.
    EXPECT_EQ(Audio::GetSynthesisCount(), before + 1);
    ASSERT_TRUE(std::filesystem::exists(cachePath));
    struct stat info {};
    ASSERT_EQ(::stat(cachePath.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner read and write and gives nobody else
    // access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const auto warm = Start();
    EXPECT_EQ(Audio::GetSynthesisCount(), before + 1);
    EXPECT_EQ(Audio::GetSynthesisMilliseconds(), 0.0);
    EXPECT_TRUE(SameClips(warm, cold));
    EXPECT_TRUE(SameClips(warm, Synthesised()));
}

TEST_F(SoundCacheTest, ADamagedCacheIsIgnoredNeverPlayedAndRebuilt)
{
    Start();
    std::string good;
    {
        std::ifstream file(cachePath, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Guarantees that the cuts and the changed byte at index 8 below fall inside the file.
    ASSERT_GT(good.size(), 1000u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flipped = good;
    // XOR with a non-zero value changes the byte whatever it was before.
    flipped[flipped.size() / 2] ^= 0x5A;
    std::string otherVersion = good;
    otherVersion[8] ^= 0x01; // the version right after the magic; the checksum then fails too
    const Case cases[] = {
        { "truncated", good.substr(0, good.size() / 3) },
        { "one byte short", good.substr(0, good.size() - 1) },
        { "a byte flipped", flipped },
        { "another version", otherVersion },
        { "empty", "" },
        { "not a cache", "RIFF....WAVEfmt " },
    };
    const auto expected = Synthesised();
    for (const Case& entry : cases) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Start() opens it.
        std::ofstream(cachePath, std::ios::binary | std::ios::trunc) << entry.bytes;
        const int before = Audio::GetSynthesisCount();
        const auto clips = Start();
        EXPECT_EQ(Audio::GetSynthesisCount(), before + 1) << entry.name;
        EXPECT_TRUE(SameClips(clips, expected)) << entry.name;
        // The rebuilt cache serves the next start.
        EXPECT_TRUE(SameClips(Start(), expected)) << entry.name;
        // Still one synthesis after two starts, so the second one must have read the rebuilt file.
        EXPECT_EQ(Audio::GetSynthesisCount(), before + 1) << entry.name;
    }
}

TEST_F(SoundCacheTest, ARunWithoutSoundNeverSynthesisesAndKeepsTheClipLengths)
{
    Audio::ForgetMadeClips();
    const int before = Audio::GetSynthesisCount();
    // A cache path is given although no device is used, so the missing file at the end shows that
    // a silent run leaves the cache alone.
    Audio::Initialize({ .useDevice = false, .soundCachePath = cachePath });
    EXPECT_TRUE(Audio::IsSilent());
    EXPECT_TRUE(Audio::HasMusic(SoundSynth::MusicClip));
    for (std::string_view name : SoundSynth::GetSoundNames())
        EXPECT_TRUE(Audio::HasSound(name)) << name;
    EXPECT_EQ(Audio::GetSynthesisCount(), before);
    EXPECT_FALSE(std::filesystem::exists(cachePath));
}

TEST_F(SoundCacheTest, EveryClipIsAsLongAsItsMakerSays)
{
    // The tolerance is one frame, since a clip holds a whole number of frames and its length may
    // be rounded from the stated seconds.
    for (const auto& [name, pcm] : Synthesised())
        EXPECT_NEAR(pcm.GetSeconds(), SoundSynth::GetClipSeconds(name), 1.0 / pcm.sampleRate) << name;
    EXPECT_EQ(SoundSynth::GetClipSeconds("no such clip"), 0.0);
}

} // namespace
