#pragma once

#include "framework/ui/screens/ScreenBehaviour.h"

namespace Modules::Framework::UI::Screens::Legal {

// The backdrop behind the consent popup. It stays until the title screen replaces it.
class LegalScreen : public ScreenBehaviour {};

} // namespace Modules::Framework::UI::Screens::Legal
