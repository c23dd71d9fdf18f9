#pragma once

namespace Modules::Framework::UI {

// Registers the screen, popup and panel components.
void RegisterFrameworkUiTypes();

} // namespace Modules::Framework::UI
