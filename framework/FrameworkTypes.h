#pragma once

namespace Modules::Framework {

// Registers the framework's reflected components and definition assets.
void RegisterFrameworkTypes();

} // namespace Modules::Framework
