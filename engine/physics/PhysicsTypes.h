#pragma once

namespace Engine {

// Registers the 2D colliders with reflection.
void RegisterPhysicsTypes();

} // namespace Engine
