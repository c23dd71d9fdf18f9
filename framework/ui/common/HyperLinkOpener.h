#pragma once

#include "framework/ui/utilities/HyperLinkOpener.h"

namespace Framework::UI::Common {

// The same link opener under the name the legal and settings screens use; it behaves exactly as
// Modules::Framework::UI::Utilities::HyperLinkOpener. Content writes {"type": "Common.HyperLinkOpener"}.
class HyperLinkOpener : public Modules::Framework::UI::Utilities::HyperLinkOpener {};

} // namespace Framework::UI::Common
