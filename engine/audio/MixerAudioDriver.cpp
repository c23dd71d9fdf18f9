/*
 * Plays sounds and music through SDL_mixer. Open starts SDL's audio subsystem if it is not
 * running, opens the device and only then builds a driver; the destructor takes this down in
 * reverse. Loading encodes the samples as a WAV in memory, has SDL_mixer read it and stores the
 * result by name, and playing looks that name up and returns false if it was not loaded.
 */
#include "engine/audio/MixerAudioDriver.h"

#include "engine/audio/WavEncoder.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Maps 0..1 to SDL_mixer's integer scale, which ends at 128: 0.5 becomes 64. The clamp matters,
// because SDL_mixer takes a negative volume as a query and would leave the old one in place.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The number of one-shots that can sound at once; music does not use these channels.
constexpr int MixingChannels = 16;

} // namespace

// Defined here so that the header needs no SDL_mixer types. Everything in it must be freed before
// the mixer is closed.
struct MixerAudioDriver::Clips {
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    struct Music {
        // SDL_mixer streams music from its source while it plays, so the WAV bytes live as long as
        // the music does (declared first, destroyed last).
        std::vector<uint8_t> wav;
        std::unique_ptr<Mix_Music, MusicDeleter> music;
    };
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> sounds;
    std::unordered_map<std::string, std::unique_ptr<Music>> music;
};

MixerAudioDriver::MixerAudioDriver(OpenKey) : clips(std::make_unique<Clips>()) {}

std::unique_ptr<MixerAudioDriver> MixerAudioDriver::Open()
{
    bool ownsSubsystem = false;
    // If the subsystem is already running, someone else started it and this driver must not shut
    // it down.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("Audio: no sound system (") + SDL_GetError() + "); playing silently");
            return nullptr;
        }
        ownsSubsystem = true;
    }
    // Asks for 44100 Hz, signed 16-bit stereo. The buffer of 1024 frames adds about 23 ms (1024 /
    // 44100) before a sound is heard.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("Audio: no sound device (") + Mix_GetError() + "); playing silently");
        if (ownsSubsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(MixingChannels);
    auto driver = std::make_unique<MixerAudioDriver>(OpenKey{});
    driver->ownsAudioSubsystem = ownsSubsystem;
    return driver;
}

MixerAudioDriver::~MixerAudioDriver()
{
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Playback is halted first so that nothing still reads the clips. The explicit reset is needed
    // because members are otherwise destroyed after this body, when the mixer would already be
    // closed.
    clips.reset();
    Mix_CloseAudio();
    if (ownsAudioSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDriver::LoadSound(const std::string& name, const PcmBuffer& pcm)
{
    const std::vector<uint8_t> wav = EncodeWav(pcm);
    // The chunk is converted into the device's format and owns that copy; the WAV can go.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Warning("Audio: could not load sound " + name + " (" + Mix_GetError() + ")");
        return false;
    }
    // Loading a name again frees its earlier chunk.
    clips->sounds[name].reset(chunk);
    return true;
}

bool MixerAudioDriver::LoadMusic(const std::string& name, const PcmBuffer& pcm)
{
    auto entry = std::make_unique<Clips::Music>();
    // Filled before the music is opened, which reads from these bytes, and not to be changed
    // afterwards.
    entry->wav = EncodeWav(pcm);
    entry->music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(entry->wav.data(), static_cast<int>(entry->wav.size())), 1));
    if (!entry->music) {
        Log::Warning("Audio: could not load music " + name + " (" + Mix_GetError() + ")");
        return false;
    }
    clips->music[name] = std::move(entry);
    return true;
}

bool MixerAudioDriver::PlaySound(const std::string& name, float volume)
{
    const auto found = clips->sounds.find(name);
    if (found == clips->sounds.end())
        return false;
    const int channel = Mix_PlayChannel(-1, found->second.get(), 0);
    if (channel < 0)
        return false; // every channel busy: a one-shot is dropped rather than cutting another off
    // The channel is known only once the sound has started, and it would otherwise keep the volume
    // of the last sound played on it.
    Mix_Volume(channel, MixerVolume(volume));
    return true;
}

bool MixerAudioDriver::PlayMusic(const std::string& name, bool loop, float volume)
{
    const auto found = clips->music.find(name);
    if (found == clips->music.end())
        return false;
    // Set before the start, so the music does not begin at the previous volume.
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(found->second->music.get(), loop ? -1 : 1) != 0) {
        Log::Warning("Audio: could not play music " + name + " (" + Mix_GetError() + ")");
        return false;
    }
    return true;
}

void MixerAudioDriver::StopMusic() { Mix_HaltMusic(); }

void MixerAudioDriver::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

// SDL_mixer counts paused music as playing, so a pause does not look like an end.
bool MixerAudioDriver::IsMusicPlaying() const { return Mix_PlayingMusic() != 0; }

// Scales chunks only, which is why the music volume arrives with the master volume already in it.
void MixerAudioDriver::SetSoundMasterVolume(float volume) { Mix_MasterVolume(MixerVolume(volume)); }

void MixerAudioDriver::SetPaused(bool isPaused)
{
    if (isPaused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace Engine
