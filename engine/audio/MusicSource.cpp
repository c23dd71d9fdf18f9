/*
 * Plays a clip on the single music stream of Audio, using this component's own address as the
 * owner key. Once another source has taken the stream, stopping and volume changes do nothing and
 * IsPlaying is false.
 */
#include "engine/audio/MusicSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Engine {

void MusicSource::Play()
{
    // Only a live source can play: its OnDisable is what stops the music again.
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play music of an inactive music source: " + GetSceneObject().GetName());
        return;
    }
    Audio::PlayMusic(this, clip, loop, volume);
}

void MusicSource::Stop() { Audio::StopMusic(this); }

bool MusicSource::IsPlaying() const { return Audio::IsMusicPlaying(this); }

// The clamped value is kept even when this source does not own the stream, so the next Play uses
// it. NaN becomes 0.
void MusicSource::SetVolume(float newVolume)
{
    volume = newVolume > 0.0f ? std::min(newVolume, 1.0f) : 0.0f;
    Audio::SetMusicVolume(this, volume);
}

void MusicSource::OnStart()
{
    if (playOnStart)
        Play();
}

void MusicSource::OnDisable() { Stop(); }

void MusicSource::Reflect(TypeBuilder<MusicSource>& type)
{
    type.Field("clip", &MusicSource::clip)
        .Field("loop", &MusicSource::loop)
        .Field("volume", &MusicSource::volume)
        .Field("playOnStart", &MusicSource::playOnStart)
        .Method("Play", &MusicSource::Play)
        .Method("Stop", &MusicSource::Stop);
}

} // namespace Engine
