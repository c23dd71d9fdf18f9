#pragma once

#include <string>

namespace Framework::UI::Popups::Events {

// Raised by the PopupManager after it created a popup; carries the id that was passed to Show.
class ShowPopupEvent {
public:
    explicit ShowPopupEvent(std::string popupId) : popupId(std::move(popupId)) {}
    const std::string popupId;
};

} // namespace Framework::UI::Popups::Events
