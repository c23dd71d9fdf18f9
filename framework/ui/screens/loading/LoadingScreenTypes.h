/*
 * Declares the call that registers the loading screen's component type.
 */
#pragma once

namespace Modules::Framework::UI::Screens::Loading {

void RegisterLoadingScreenTypes();

} // namespace Modules::Framework::UI::Screens::Loading
