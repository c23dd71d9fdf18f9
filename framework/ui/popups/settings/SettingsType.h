#pragma once

namespace Framework::UI::Popups::Settings {

// The kinds of setting the popup offers. Content may note them on items; no behaviour depends on it.
enum class SettingsType { Sound = 0,
                          Music = 1,
                          Notifications = 2,
                          Language = 3 };

} // namespace Framework::UI::Popups::Settings
