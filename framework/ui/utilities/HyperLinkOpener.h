#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Modules::Framework::UI::Utilities {

// Opens the link under the pointer when the player clicks its object's label: the label's text
// carries link markup (<link=https://...>terms</link>), and the link's id is the address. Only
// web and mail addresses are opened (Engine::Browser refuses the rest); a click beside every link
// opens nothing. The label must be a raycast target.
//   {"type": "HyperLinkOpener"}   next to   {"type": "Label", "text": "Read our <link=...>terms</link>."}
class HyperLinkOpener : public Engine::Component, public Engine::PointerHandler {
public:
    void OnPointerClick(const Engine::PointerEventData& data) override;
};

} // namespace Modules::Framework::UI::Utilities
