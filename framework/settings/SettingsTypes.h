#pragma once

namespace Modules::Framework::Settings {

// Execution order of the settings manager: its first frame writes the authored defaults, which the
// localization manager (language) and the audio manager (sound, music) read on their first frames.
inline constexpr int SettingsExecutionOrder = -400;

void RegisterSettingsTypes();

} // namespace Modules::Framework::Settings
