/*
 * Registers the audio manager, the one audio component, under its class name.
 */
#include "framework/audio/AudioTypes.h"

#include "engine/reflection/FieldCodec.h"
#include "framework/audio/AudioManager.h"

namespace Modules::Framework::Audio {

void RegisterAudioTypes() { Engine::RegisterComponent<AudioManager>("AudioManager"); }

} // namespace Modules::Framework::Audio
