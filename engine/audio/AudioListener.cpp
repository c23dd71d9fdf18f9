/*
 * Forwards volume and app pauses to the Audio service; listeners hold no volume of their own, so
 * all of them share one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine {

float AudioListener::GetVolume() { return Audio::GetMasterVolume(); }
void AudioListener::SetVolume(float volume) { Audio::SetMasterVolume(volume); }

void AudioListener::OnAppPause(bool isPaused) { Audio::SetPaused(isPaused); }

// Registers no fields, as there is nothing per listener to store.
void AudioListener::Reflect(TypeBuilder<AudioListener>& type) { (void)type; }

} // namespace Engine
