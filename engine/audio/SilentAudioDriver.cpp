/*
 * Makes no sound, but keeps clip lengths and works out from game time whether music would still be
 * playing. PlayMusic notes the start, SetPaused adds up the paused time, and IsMusicPlaying
 * compares the rest with the clip's length. A negative pauseStartTime means not paused.
 */
#include "engine/audio/SilentAudioDriver.h"

#include "engine/core/Time.h"

namespace Engine {

bool SilentAudioDriver::LoadSound(const std::string& name, const PcmBuffer& pcm)
{
    soundSeconds[name] = pcm.GetSeconds();
    return true;
}

bool SilentAudioDriver::LoadMusic(const std::string& name, const PcmBuffer& pcm)
{
    musicSeconds[name] = pcm.GetSeconds();
    return true;
}

bool SilentAudioDriver::PlaySound(const std::string& name, float volume)
{
    (void)volume;
    return soundSeconds.contains(name);
}

bool SilentAudioDriver::PlayMusic(const std::string& name, bool loop, float volume)
{
    if (!musicSeconds.contains(name))
        return false;
    musicName = name;
    isMusicLooping = loop;
    isStopped = false;
    musicVolume = volume;
    musicStartTime = Time::GameTime();
    pausedSeconds = 0.0;
    // When music starts during a pause, only the pause from now on may count against it.
    if (pauseStartTime >= 0.0)
        pauseStartTime = musicStartTime;
    return true;
}

void SilentAudioDriver::StopMusic()
{
    isStopped = true;
    musicName.clear();
}

void SilentAudioDriver::SetMusicVolume(float volume) { musicVolume = volume; }

// Started at 10, paused from 12 to 15 and asked at 20, this gives 20 - 10 - 3 = 7. A pause still
// running is counted up to now.
double SilentAudioDriver::GetPlayedSeconds() const
{
    const double now = Time::GameTime();
    double paused = pausedSeconds;
    if (pauseStartTime >= 0.0)
        paused += now - pauseStartTime;
    return now - musicStartTime - paused;
}

bool SilentAudioDriver::IsMusicPlaying() const
{
    if (isStopped)
        return false;
    if (isMusicLooping)
        return true;
    const auto length = musicSeconds.find(musicName);
    return length != musicSeconds.end() && GetPlayedSeconds() < length->second;
}

void SilentAudioDriver::SetSoundMasterVolume(float volume) { (void)volume; }

void SilentAudioDriver::SetPaused(bool isPaused)
{
    const double now = Time::GameTime();
    // A repeated pause is ignored, as moving its start would lose the time already paused.
    if (isPaused && pauseStartTime < 0.0) {
        pauseStartTime = now;
    } else if (!isPaused && pauseStartTime >= 0.0) {
        pausedSeconds += now - pauseStartTime;
        pauseStartTime = -1.0;
    }
}

} // namespace Engine
