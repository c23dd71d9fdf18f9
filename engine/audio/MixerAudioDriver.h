#pragma once

#include "engine/audio/AudioDriver.h"

#include <memory>
#include <string>

namespace Engine {

// Sound through SDL_mixer: sounds as chunks on mixing channels, music as the one music stream. Both
// are read from WAV files built in memory. The library is loaded when the driver opens.
class MixerAudioDriver : public AudioDriver {
public:
    // Opens the audio device; null (and a log line saying why) when there is none.
    static std::unique_ptr<MixerAudioDriver> Open();
    ~MixerAudioDriver() override;

    const char* GetName() const override { return "sdl_mixer"; }
    bool IsSilent() const override { return false; }

    bool LoadSound(const std::string& name, const PcmBuffer& pcm) override;
    bool LoadMusic(const std::string& name, const PcmBuffer& pcm) override;

    bool PlaySound(const std::string& name, float volume) override;
    bool PlayMusic(const std::string& name, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    void SetSoundMasterVolume(float volume) override;
    void SetPaused(bool isPaused) override;

private:
    struct Mixer; // the library's functions, loaded on opening
    struct Clips;
    // Only Open makes drivers: one that exists has an open device.
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    MixerAudioDriver(OpenKey, std::unique_ptr<Mixer> mixer);

private:
    std::unique_ptr<Mixer> mixer; // declared first: the clips need it to go
    std::unique_ptr<Clips> clips;
    bool ownsAudioSubsystem = false;
};

} // namespace Engine
