/*
 * Declares the call that registers the settings popup's component types.
 */
#pragma once

namespace Framework::UI::Popups::Settings {

void RegisterSettingsPopupTypes();

} // namespace Framework::UI::Popups::Settings
