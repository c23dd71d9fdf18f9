#pragma once

#include "engine/audio/PcmBuffer.h"

#include <string>

namespace Engine {

// What the audio service needs from a sound back end. The service keeps the game-facing state
// (which music, playing or not, volumes); a driver only makes it heard. Volumes are 0 to 1. The
// music volume passed in already includes the master volume; a sound's volume is its own, and
// SetSoundMasterVolume scales every sound, also those already sounding.
class AudioDriver {
public:
    virtual ~AudioDriver() = default;

    virtual const char* GetName() const = 0;
    virtual bool IsSilent() const = 0;

    virtual bool LoadSound(const std::string& name, const PcmBuffer& pcm) = 0;
    virtual bool LoadMusic(const std::string& name, const PcmBuffer& pcm) = 0;

    virtual bool PlaySound(const std::string& name, float volume) = 0;
    virtual bool PlayMusic(const std::string& name, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Whether the music started by PlayMusic still sounds (a clip without loop ends by itself).
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetSoundMasterVolume(float volume) = 0;
    virtual void SetPaused(bool isPaused) = 0;
};

} // namespace Engine
