#pragma once

#include "engine/audio/AudioDriver.h"

#include <string>
#include <unordered_map>

namespace Engine {

// The driver used when no sound device opens. It plays nothing but keeps time like a real one: music
// that does not loop ends after its clip's length of game time (paused time does not count), so game
// logic runs the same with and without sound.
class SilentAudioDriver : public AudioDriver {
public:
    const char* GetName() const override { return "silent"; }
    bool IsSilent() const override { return true; }

    bool LoadSound(const std::string& name, const PcmBuffer& pcm) override;
    bool LoadMusic(const std::string& name, const PcmBuffer& pcm) override;

    bool PlaySound(const std::string& name, float volume) override;
    bool PlayMusic(const std::string& name, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    void SetSoundMasterVolume(float volume) override;
    void SetPaused(bool isPaused) override;

    float GetMusicVolume() const { return musicVolume; }
    const std::string& GetMusicName() const { return musicName; }

private:
    double GetPlayedSeconds() const;

    std::unordered_map<std::string, double> soundSeconds;
    std::unordered_map<std::string, double> musicSeconds;
    std::string musicName; // empty = no music started
    bool isMusicLooping = false;
    bool isStopped = true;
    float musicVolume = 1.0f;
    double musicStartTime = 0.0;  // game time the music started
    double pausedSeconds = 0.0;   // time spent paused since it started
    double pauseStartTime = -1.0; // -1 = not paused
};

} // namespace Engine
