/*
 * Declares the single entry point that registers the audio types.
 */
#pragma once

namespace Modules::Framework::Audio {

void RegisterAudioTypes();

} // namespace Modules::Framework::Audio
