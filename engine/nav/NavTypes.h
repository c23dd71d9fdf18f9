#pragma once

namespace Engine {

// Registers the navigation components and the loader of navigation maps ("*.nav.json").
void RegisterNavTypes();

} // namespace Engine
