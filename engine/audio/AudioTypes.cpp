/*
 * Ties each audio component class to a fixed string name, separate from its C++ identifier.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/MusicSource.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine {

void RegisterAudioTypes()
{
    RegisterComponent<AudioListener>("AudioListener");
    RegisterComponent<MusicSource>("MusicSource");
}

} // namespace Engine
