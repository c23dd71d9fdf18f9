#pragma once

namespace Modules::Framework::Localization {

// Execution order of the localization manager: after the settings manager has written the default
// language, and before every label and popup looks its texts up on its first frame.
inline constexpr int LocalizationExecutionOrder = -300;

void RegisterLocalizationTypes();

} // namespace Modules::Framework::Localization
