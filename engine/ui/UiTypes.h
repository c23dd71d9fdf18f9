#pragma once

namespace Engine {

// Registers the UI components (canvas, rect transform, images, labels, layout groups, event system,
// button) for content.
void RegisterUiTypes();

} // namespace Engine
