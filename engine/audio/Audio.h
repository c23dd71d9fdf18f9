#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioDriver;

struct AudioOptions {
    // Try to open the sound device through SDL_mixer; when false (or when it fails) the silent
    // driver is used.
    bool useDevice = true;
    // Where the synthesised clips are kept between runs (beside the save); empty keeps none.
    std::filesystem::path soundCachePath;
};

// The sound service: the master volume, the one music stream and one-shot sounds, over a driver that
// is SDL_mixer when a device opens and silent otherwise. Start-up never fails for lack of sound, and
// the state the game can observe (music playing or stopped, volumes, the sounds played) is the same
// with either driver.
//
// Initialize hands the game's clips (SoundSynth) to the driver: read from the sound cache when it is
// warm, else synthesised (and the cache written). The silent driver gets only the clips' lengths, so
// a run without sound never synthesises. Using the service before Initialize initialises it with
// the silent driver, so tests and tools need no setup.
//
// Volumes are clamped to 0..1. What is heard: music at master x source volume, a sound at master x
// its own volume; a change of the master volume applies at once, also to what is sounding.
class Audio {
public:
    static void Initialize(AudioOptions options = {});
    // Uses the given driver (tests record what reaches it); the clips are synthesised and loaded.
    static void Initialize(std::unique_ptr<AudioDriver> driver, std::filesystem::path soundCachePath = {});
    // Stops everything and closes the device; the master volume returns to 1.
    static void Shutdown();
    static bool IsInitialized();
    static bool IsSilent();
    static const char* GetDriverName();
    // How long making the clips took (0 when they came from the cache), and how often they were
    // synthesised in this process.
    static double GetSynthesisMilliseconds();
    static int GetSynthesisCount();
    // Forgets the clips made in this process, so the next Initialize makes or reads them as a new
    // start would (tests).
    static void ForgetMadeClips();

    static void SetMasterVolume(float volume);
    static float GetMasterVolume();

    static bool HasSound(std::string_view name);
    static bool HasMusic(std::string_view name);

    // Plays a sound once over whatever else sounds. An unknown name logs
    // "Missing audio clip: <name>" and plays nothing. Returns whether a clip was started.
    static bool PlayOneShot(std::string_view name, float volume = 1.0f);
    // One-shots started since Initialize, and the latest one's name (what the game asked to hear,
    // whether or not a device makes it audible).
    static int GetOneShotCount();
    static const std::string& GetLastOneShotName();

    // The music stream, owned by one music source at a time (the owner is that source's address):
    // a source that starts music takes the stream over; stopping or changing the volume only acts
    // while the caller still owns it. An unknown clip logs "Missing audio clip: <name>".
    static bool PlayMusic(const void* owner, std::string_view clip, bool loop, float volume);
    static void StopMusic(const void* owner);
    static void SetMusicVolume(const void* owner, float volume);
    static bool IsMusicPlaying(const void* owner);
    static bool IsAnyMusicPlaying();
    static const std::string& GetMusicClip(); // the clip of the current music, empty if none

    // While the app is paused nothing sounds and silent music does not advance.
    static void SetPaused(bool isPaused);
    static bool IsPaused();
};

} // namespace Engine
