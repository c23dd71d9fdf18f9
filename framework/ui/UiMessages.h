#pragma once

#include <string>
#include <string_view>

// The log texts of the popup and screen managers. They are fixed: the game's own tests and the
// people reading a device's log rely on them word for word, so they are written only here and never
// reworded.
namespace Modules::Framework::UI::UiMessages {

inline std::string PopupPrefabNotFound(std::string_view popupId) { return "Popup prefab not found: " + std::string(popupId); }
inline std::string AllowMultiplePopupsFalse(std::string_view popupId)
{
    return "Allow multiple popups == false: " + std::string(popupId);
}
inline std::string MissingPopupBehaviour(std::string_view popupId) { return "Missing PopupBehaviour: " + std::string(popupId); }
inline std::string MissingScreenPrefab(std::string_view screenId) { return "Missing screen prefab: " + std::string(screenId); }
inline std::string MissingScreenBehaviour(std::string_view screenId) { return "Missing ScreenBehaviour: " + std::string(screenId); }

} // namespace Modules::Framework::UI::UiMessages
