#pragma once

namespace Modules::Framework::UI {

// Registers the framework's UI toolkit for content: the button wrappers, check box, tab view,
// progress bar, click relay, link openers, fades, the typewriter, and the small content helpers
// (start event, popup opener).
void RegisterUiToolkitTypes();

} // namespace Modules::Framework::UI
