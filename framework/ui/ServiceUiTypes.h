#pragma once

namespace Modules::Framework::UI {

// The screens and popups of the start of the game and of the services: loading, consent, title,
// settings.
void RegisterServiceUiTypes();

} // namespace Modules::Framework::UI
