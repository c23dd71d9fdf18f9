#pragma once

namespace Engine {

// Registers the render components (Camera, SpriteRenderer, SpriteMask) for content.
void RegisterRenderTypes();

} // namespace Engine
