#pragma once

namespace Engine {

// Registers the engine's own reflected types; the game calls it once at start, before loading content.
void RegisterEngineTypes();

} // namespace Engine
