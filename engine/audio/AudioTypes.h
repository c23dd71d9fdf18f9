#pragma once

namespace Engine {

// Registers the audio listener and the music source with reflection.
void RegisterAudioTypes();

} // namespace Engine
