/*
 * Keeps the game's audio state and passes play requests to one AudioDriver, either a mixer or a
 * silent one. Clips are read from the cache or synthesised, kept in madeClips for the process and
 * loaded into each audible driver by Install. The rest lives in state, which Shutdown resets, so
 * clips outlive a change of driver while volumes, counters and the music owner do not. Calls that
 * need a driver before Initialize get a silent one through GetDriver. The owner pointer given to
 * PlayMusic decides who may later stop that music or change its volume.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDriver.h"
#include "engine/audio/MixerAudioDriver.h"
#include "engine/audio/SilentAudioDriver.h"
#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct ClipSet {
    std::vector<std::pair<std::string, PcmBuffer>> sounds;
    std::pair<std::string, PcmBuffer> music;
    double milliseconds = 0.0; // spent synthesising
    bool isMade = false;
};

// The clips are the same on every run: they are made once per process (read from the sound cache
// when it is warm) and handed to each driver that plays them.
ClipSet madeClips;
// Counts real synthesis runs, not cache reads, and is kept when the clips are forgotten.
int synthesisCount = 0;

std::vector<std::string> ClipNames()
{
    // The music has to come first: GetClips takes entry 0 as the music and the rest as sounds, for
    // cached and for new clips alike.
    std::vector<std::string> names{ std::string(SoundSynth::MusicClip) };
    for (std::string_view name : SoundSynth::GetSoundNames())
        names.emplace_back(name);
    return names;
}

// The returned reference is to madeClips itself, so its contents last until ForgetMadeClips
// replaces them.
const ClipSet& GetClips(const std::filesystem::path& cachePath)
{
    if (madeClips.isMade)
        return madeClips;
    ClipSet made;
    made.isMade = true;
    const std::vector<std::string> names = ClipNames();
    // A cache hit returns before the timer and the counter, leaving milliseconds at 0.
    if (!cachePath.empty())
        if (std::optional<std::vector<SoundCache::Clip>> cached = SoundCache::Read(cachePath, SoundSynth::Version, names)) {
            made.music = { std::move((*cached)[0].name), std::move((*cached)[0].pcm) };
            for (size_t i = 1; i < cached->size(); ++i)
                made.sounds.emplace_back(std::move((*cached)[i].name), std::move((*cached)[i].pcm));
            madeClips = std::move(made);
            return madeClips;
        }
    const auto start = std::chrono::steady_clock::now();
    made.music = { names[0], SoundSynth::MakeMusicLoop() };
    for (size_t i = 1; i < names.size(); ++i)
        made.sounds.emplace_back(names[i], SoundSynth::MakeSound(names[i]));
    made.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++synthesisCount;
    if (!cachePath.empty()) {
        // Copies the clips, since the originals still have to move into madeClips, and keeps the
        // music first as the reading side expects.
        std::vector<SoundCache::Clip> clips{ { made.music.first, made.music.second } };
        for (const auto& [name, pcm] : made.sounds)
            clips.push_back({ name, pcm });
        SoundCache::Write(cachePath, SoundSynth::Version, clips);
    }
    madeClips = std::move(made);
    return madeClips;
}

// A driver that plays nothing only needs to know how long each clip is.
PcmBuffer SilenceOf(std::string_view name, int sampleRate, int channels)
{
    PcmBuffer silence;
    silence.sampleRate = sampleRate;
    silence.channels = channels;
    // Rounds to whole frames before multiplying by the channels, so no frame is cut: 0.25 seconds
    // at a rate of 1000 in stereo is 250 frames, 500 samples.
    silence.samples.resize(static_cast<size_t>(std::llround(SoundSynth::GetClipSeconds(name) * sampleRate)) * static_cast<size_t>(channels));
    return silence;
}

// The defaults here are also what Shutdown returns to.
struct AudioState {
    std::unique_ptr<AudioDriver> driver;
    // The names the current driver has accepted; play requests are checked against them before
    // they reach it.
    std::unordered_set<std::string> sounds;
    std::unordered_set<std::string> music;
    float masterVolume = 1.0f;
    const void* musicOwner = nullptr; // null = no music started, or stopped since
    std::string musicClip;
    float musicVolume = 1.0f;
    bool isPaused = false;
    int oneShotCount = 0;
    std::string lastOneShot;
    std::filesystem::path soundCachePath; // empty: no cache, the clips are made when first played
};

AudioState state;

float ClampVolume(float volume)
{
    // NaN fails every comparison, so the negated test sends it to 0 along with negative volumes.
    // Above that, 1.7 becomes 1.
    if (!(volume > 0.0f))
        return 0.0f; // also NaN
    return volume < 1.0f ? volume : 1.0f;
}

bool LoadClips(AudioDriver& driver)
{
    // Cleared first because Install may call this a second time after a driver refused a clip
    // halfway, and names from that attempt must not remain.
    state.sounds.clear();
    state.music.clear();
    if (driver.IsSilent()) {
        // Nothing is heard, so nothing is made: a run without a sound device never synthesises.
        for (std::string_view name : SoundSynth::GetSoundNames()) {
            if (!driver.LoadSound(std::string(name), SilenceOf(name, SoundSynth::SoundSampleRate, 1)))
                return false;
            state.sounds.insert(std::string(name));
        }
        const std::string music(SoundSynth::MusicClip);
        if (!driver.LoadMusic(music, SilenceOf(music, SoundSynth::MusicSampleRate, 2)))
            return false;
        state.music.insert(music);
        return true;
    }
    const ClipSet& clips = GetClips(state.soundCachePath);
    for (const auto& [name, pcm] : clips.sounds) {
        if (!driver.LoadSound(name, pcm))
            return false;
        state.sounds.insert(name);
    }
    if (!driver.LoadMusic(clips.music.first, clips.music.second))
        return false;
    state.music.insert(clips.music.first);
    return true;
}

void Install(std::unique_ptr<AudioDriver> driver, std::filesystem::path soundCachePath)
{
    // Stops the old driver's music and resets the whole state, so the path and the driver can only
    // be stored after it.
    Audio::Shutdown();
    state.soundCachePath = std::move(soundCachePath);
    state.driver = std::move(driver);
    // The load runs for both kinds of driver; a silent one that fails is kept, as falling back to
    // another would change nothing.
    if (!LoadClips(*state.driver) && !state.driver->IsSilent()) {
        // A device that cannot take the clips is no better than none: fall back, so the game
        // hears the same state either way.
        Log::Info("Audio: the sound device could not load the clips; playing silently");
        state.driver = std::make_unique<SilentAudioDriver>();
        LoadClips(*state.driver);
    }
    state.driver->SetSoundMasterVolume(state.masterVolume);
}

AudioDriver& GetDriver()
{
    // No cache path is needed, because a silent driver never asks for the made clips.
    if (!state.driver)
        Install(std::make_unique<SilentAudioDriver>(), {});
    return *state.driver;
}

void ApplyMusicVolume()
{
    // Music gets the product of both volumes, so master 0.5 and music 0.8 play at 0.4. Without an
    // owner nothing is sent; PlayMusic passes the product when it starts.
    if (state.musicOwner)
        GetDriver().SetMusicVolume(state.masterVolume * state.musicVolume);
}

bool WarnIfMissing(const std::unordered_set<std::string>& clips, std::string_view name)
{
    if (clips.contains(std::string(name)))
        return false;
    Log::Warning("Missing audio clip: " + std::string(name));
    return true;
}

} // namespace

void Audio::Initialize(AudioOptions options)
{
    std::unique_ptr<AudioDriver> driver;
    if (options.useDevice)
        driver = MixerAudioDriver::Open();
    // Covers both a run that wants no device and an Open that returned none.
    if (!driver)
        driver = std::make_unique<SilentAudioDriver>();
    Install(std::move(driver), options.soundCachePath);
}

void Audio::Initialize(std::unique_ptr<AudioDriver> driver, std::filesystem::path soundCachePath)
{
    Install(std::move(driver), std::move(soundCachePath));
}

void Audio::Shutdown()
{
    // Tests the pointer instead of calling GetDriver, which would install a driver just to stop
    // it.
    if (state.driver)
        state.driver->StopMusic();
    // Replacing the state also destroys the driver.
    state = AudioState{};
}

// Reads the pointer directly, so asking does not install a driver, unlike the two queries below.
bool Audio::IsInitialized() { return state.driver != nullptr; }
bool Audio::IsSilent() { return GetDriver().IsSilent(); }
const char* Audio::GetDriverName() { return GetDriver().GetName(); }
double Audio::GetSynthesisMilliseconds() { return madeClips.milliseconds; }
int Audio::GetSynthesisCount() { return synthesisCount; }
// The next audible driver reads or makes the clips again; drivers already loaded are not touched.
void Audio::ForgetMadeClips() { madeClips = ClipSet{}; }

void Audio::SetMasterVolume(float volume)
{
    state.masterVolume = ClampVolume(volume);
    GetDriver().SetSoundMasterVolume(state.masterVolume);
    // The driver takes music volume separately from the sound master, so the product has to be
    // sent again.
    ApplyMusicVolume();
}

float Audio::GetMasterVolume() { return state.masterVolume; }

bool Audio::HasSound(std::string_view name)
{
    // Called for its side effect: without a driver the set of names is still empty.
    GetDriver();
    return state.sounds.contains(std::string(name));
}

bool Audio::HasMusic(std::string_view name)
{
    GetDriver();
    return state.music.contains(std::string(name));
}

bool Audio::PlayOneShot(std::string_view name, float volume)
{
    // Fetched before the name check, since installing a driver is what fills state.sounds.
    AudioDriver& driver = GetDriver();
    if (WarnIfMissing(state.sounds, name))
        return false;
    // Counted only after the name check, so an unknown clip changes neither the count nor the last
    // name.
    state.oneShotCount += 1;
    state.lastOneShot = std::string(name);
    // A paused app makes no sound; the request still counts as made.
    if (!state.isPaused)
        driver.PlaySound(state.lastOneShot, ClampVolume(volume));
    return true;
}

int Audio::GetOneShotCount() { return state.oneShotCount; }
const std::string& Audio::GetLastOneShotName() { return state.lastOneShot; }

bool Audio::PlayMusic(const void* owner, std::string_view clip, bool loop, float volume)
{
    AudioDriver& driver = GetDriver();
    if (WarnIfMissing(state.music, clip))
        return false;
    // Ownership passes to the new caller even while other music plays; the former owner's
    // StopMusic and SetMusicVolume then do nothing.
    state.musicOwner = owner;
    state.musicClip = std::string(clip);
    state.musicVolume = ClampVolume(volume);
    if (!driver.PlayMusic(state.musicClip, loop, state.masterVolume * state.musicVolume)) {
        // A refused start leaves no owner and no clip name, the same as after StopMusic.
        state.musicOwner = nullptr;
        state.musicClip.clear();
        return false;
    }
    // Sent again after the start, so that music begun during a pause is held too.
    if (state.isPaused)
        driver.SetPaused(true);
    return true;
}

void Audio::StopMusic(const void* owner)
{
    // A late stop from a former owner must not end someone else's music. Null is refused first,
    // because it would match the null that marks no music.
    if (!owner || owner != state.musicOwner)
        return;
    GetDriver().StopMusic();
    state.musicOwner = nullptr;
    state.musicClip.clear();
}

void Audio::SetMusicVolume(const void* owner, float volume)
{
    if (!owner || owner != state.musicOwner)
        return;
    state.musicVolume = ClampVolume(volume);
    ApplyMusicVolume();
}

bool Audio::IsMusicPlaying(const void* owner)
{
    // The driver is asked too, since a clip played without looping can end while its owner is
    // still recorded.
    return owner && owner == state.musicOwner && GetDriver().IsMusicPlaying();
}

bool Audio::IsAnyMusicPlaying() { return state.musicOwner && GetDriver().IsMusicPlaying(); }

const std::string& Audio::GetMusicClip() { return state.musicClip; }

void Audio::SetPaused(bool isPaused)
{
    // Repeated calls with the same value do not reach the driver.
    if (state.isPaused == isPaused)
        return;
    state.isPaused = isPaused;
    GetDriver().SetPaused(isPaused);
}

bool Audio::IsPaused() { return state.isPaused; }

} // namespace Engine
