#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupArgs.h"

#include <functional>

namespace Modules::Game::DecorationSystem::Components {
class DecorationAsset;
}

namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption {

// What the choose-option popup restyles and whom it tells. Every callback may be empty.
class DecoChooseOptionPopupArgs : public ::Framework::UI::Popups::PopupArgs {
public:
    Engine::Ref<Components::DecorationAsset> decorationAsset;
    std::function<void()> onSubmit;    // the player confirmed the look shown
    std::function<void()> onCancel;    // the player went back to the look of the opening
    std::function<void(int)> onSelect; // the player tapped the slot of this variant
    bool hideCancelButton = false;     // the player must confirm a choice
};

} // namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption
