#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

template <class T>
class TypeBuilder;

// Background music played from a named clip (SoundSynth::MusicClip for the game's theme). There is
// one music stream; the source that played last owns it. Disabling or destroying the owning source
// stops its music.
class MusicSource : public Component {
public:
    std::string clip;
    bool loop = true;
    float volume = 1.0f; // 0..1, before the master volume
    bool playOnStart = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float newVolume);

    static void Reflect(TypeBuilder<MusicSource>& type);

protected:
    void OnStart() override;
    void OnDisable() override;
};

} // namespace Engine
