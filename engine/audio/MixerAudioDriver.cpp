#include "engine/audio/MixerAudioDriver.h"

#include "engine/audio/WavEncoder.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Maps 0..1 to SDL_mixer's integer scale, which ends at 128: 0.5 becomes 64. The clamp matters,
// because SDL_mixer takes a negative volume as a query and would leave the old one in place.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

constexpr int MixingChannels = 16;

// Every SDL_mixer function the driver calls.
// clang-format off
#define LB_MIXER_FUNCTIONS(X)                                                                                  \
    X(Mix_OpenAudio) X(Mix_AllocateChannels) X(Mix_CloseAudio) X(Mix_LoadWAV_RW) X(Mix_LoadMUS_RW)             \
    X(Mix_FreeChunk) X(Mix_FreeMusic) X(Mix_PlayChannel) X(Mix_PlayMusic) X(Mix_HaltChannel) X(Mix_HaltMusic) \
    X(Mix_PlayingMusic) X(Mix_Volume) X(Mix_VolumeMusic) X(Mix_MasterVolume) X(Mix_Pause) X(Mix_PauseMusic)   \
    X(Mix_Resume) X(Mix_ResumeMusic)
// clang-format on

} // namespace

// SDL_mixer, with the decoders it brings (MIDI, MP3, FLAC, Ogg, tracker modules) and the dozens of
// libraries those need, is loaded only when a sound device is opened: a run without sound never
// pays for loading it, which is a good part of a headless start. The browser build links it.
struct MixerAudioDriver::Mixer {
#define LB_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    LB_MIXER_FUNCTIONS(LB_MIXER_POINTER)
#undef LB_MIXER_POINTER

    // Null (with the reason) when the library or one of its functions is missing.
    static std::unique_ptr<Mixer> Load(std::string& error)
    {
        auto mixer = std::make_unique<Mixer>();
#if defined(__EMSCRIPTEN__)
        (void)error;
#define LB_MIXER_LINKED(name) mixer->name = &::name;
        LB_MIXER_FUNCTIONS(LB_MIXER_LINKED)
#undef LB_MIXER_LINKED
#else
        // Never unloaded: its decoders' libraries do not all survive being unloaded.
        void* library = nullptr;
        for (const char* file : { "libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so" })
            if ((library = dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)))
                break;
        if (!library) {
            const char* reason = dlerror();
            error = reason ? reason : "libSDL2_mixer-2.0.so.0 not found";
            return nullptr;
        }
#define LB_MIXER_FIND(name)                                                   \
    mixer->name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    if (!mixer->name) {                                                       \
        error = "SDL_mixer has no " #name;                                    \
        return nullptr;                                                       \
    }
        LB_MIXER_FUNCTIONS(LB_MIXER_FIND)
#undef LB_MIXER_FIND
#endif
        return mixer;
    }
};

struct MixerAudioDriver::Clips {
    struct ChunkDeleter {
        decltype(&::Mix_FreeChunk) free;
        void operator()(Mix_Chunk* chunk) const { free(chunk); }
    };
    struct MusicDeleter {
        decltype(&::Mix_FreeMusic) free;
        void operator()(Mix_Music* music) const { free(music); }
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

MixerAudioDriver::MixerAudioDriver(OpenKey, std::unique_ptr<Mixer> mixer) : mixer(std::move(mixer)), clips(std::make_unique<Clips>()) {}

std::unique_ptr<MixerAudioDriver> MixerAudioDriver::Open()
{
    std::string error;
    std::unique_ptr<Mixer> mixer = Mixer::Load(error);
    if (!mixer) {
        Log::Info("Audio: no sound library (" + error + "); playing silently");
        return nullptr;
    }
    bool ownsSubsystem = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("Audio: no sound system (") + SDL_GetError() + "); playing silently");
            return nullptr;
        }
        ownsSubsystem = true;
    }
    if (mixer->Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("Audio: no sound device (") + Mix_GetError() + "); playing silently");
        if (ownsSubsystem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->Mix_AllocateChannels(MixingChannels);
    auto driver = std::make_unique<MixerAudioDriver>(OpenKey{}, std::move(mixer));
    driver->ownsAudioSubsystem = ownsSubsystem;
    return driver;
}

MixerAudioDriver::~MixerAudioDriver()
{
    mixer->Mix_HaltMusic();
    mixer->Mix_HaltChannel(-1);
    clips.reset();
    mixer->Mix_CloseAudio();
    if (ownsAudioSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDriver::LoadSound(const std::string& name, const PcmBuffer& pcm)
{
    const std::vector<uint8_t> wav = EncodeWav(pcm);
    // The chunk is converted into the device's format and owns that copy; the WAV can go.
    Mix_Chunk* chunk = mixer->Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Warning("Audio: could not load sound " + name + " (" + Mix_GetError() + ")");
        return false;
    }
    clips->sounds.insert_or_assign(name, std::unique_ptr<Mix_Chunk, Clips::ChunkDeleter>(chunk, { mixer->Mix_FreeChunk }));
    return true;
}

bool MixerAudioDriver::LoadMusic(const std::string& name, const PcmBuffer& pcm)
{
    auto entry = std::make_unique<Clips::Music>();
    entry->wav = EncodeWav(pcm);
    entry->music = std::unique_ptr<Mix_Music, Clips::MusicDeleter>(
        mixer->Mix_LoadMUS_RW(SDL_RWFromConstMem(entry->wav.data(), static_cast<int>(entry->wav.size())), 1), { mixer->Mix_FreeMusic });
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
    const int channel = mixer->Mix_PlayChannel(-1, found->second.get(), 0);
    if (channel < 0)
        return false; // every channel busy: a one-shot is dropped rather than cutting another off
    mixer->Mix_Volume(channel, MixerVolume(volume));
    return true;
}

bool MixerAudioDriver::PlayMusic(const std::string& name, bool loop, float volume)
{
    const auto found = clips->music.find(name);
    if (found == clips->music.end())
        return false;
    mixer->Mix_VolumeMusic(MixerVolume(volume));
    if (mixer->Mix_PlayMusic(found->second->music.get(), loop ? -1 : 1) != 0) {
        Log::Warning("Audio: could not play music " + name + " (" + Mix_GetError() + ")");
        return false;
    }
    return true;
}

void MixerAudioDriver::StopMusic() { mixer->Mix_HaltMusic(); }

void MixerAudioDriver::SetMusicVolume(float volume) { mixer->Mix_VolumeMusic(MixerVolume(volume)); }

bool MixerAudioDriver::IsMusicPlaying() const { return mixer->Mix_PlayingMusic() != 0; }

void MixerAudioDriver::SetSoundMasterVolume(float volume) { mixer->Mix_MasterVolume(MixerVolume(volume)); }

void MixerAudioDriver::SetPaused(bool isPaused)
{
    if (isPaused) {
        mixer->Mix_Pause(-1);
        mixer->Mix_PauseMusic();
    } else {
        mixer->Mix_Resume(-1);
        mixer->Mix_ResumeMusic();
    }
}

} // namespace Engine
