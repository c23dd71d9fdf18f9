#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "framework/ui/popups/PopupBehaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class Prefab;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::UI::Widgets::BaseButton {
class BaseButton;
}
namespace Modules::Game::DecorationSystem::Components {
class DecorationAsset;
}
namespace Modules::Game::DecorationSystem::Manager {
class DecorationManager;
}

namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption {

class DecoChooseOptionSlot;

// "deco_choose_option": the player picks the look of a decoration on the map. One slot per
// selectable variant; a tap shows that look on the map at once with the change animation, Submit
// records the look shown in the decoration journal and tells the caller, Cancel puts back the look
// the decoration had when the popup opened. The popup never closes itself: the caller hides it.
class DecoChooseOptionPopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Engine::SceneObject> container; // parent of the slots (a layout group)
    Engine::Ref<Framework::UI::Widgets::BaseButton::BaseButton> buttonCancel;
    Engine::Ref<Framework::UI::Widgets::BaseButton::BaseButton> buttonSubmit;
    std::shared_ptr<const Engine::Prefab> prefabSlot; // carries a DecoChooseOptionSlot

    Engine::Event<> onSubmit;
    Engine::Event<> onCancel;
    Engine::Event<int> onSelect; // raised by Select with the variant picked

    Engine::Ref<Manager::DecorationManager> decorationManager; // looked up on the first frame
    Engine::Ref<Components::DecorationAsset> decorationAsset;
    int selectedVariantId = 0;                            // the last variant picked here
    int backupVariantId = 0;                              // the decoration's variant when the popup opened
    std::vector<Engine::Ref<DecoChooseOptionSlot>> slots; // in variant order

    // Arguments of another type leave the popup without a decoration (and without slots).
    void Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args) override;
    // One slot per selectable variant, the one shown at opening highlighted.
    void SetupSlots();
    void Select(int variantId);
    void UpdateSlots();
    void Submit();
    void Cancel();
    // The back key cancels the choice, as the cancel button does.
    bool Back() override;

    static void Reflect(Engine::TypeBuilder<DecoChooseOptionPopup>& type);

protected:
    void OnStart() override;

private:
    std::vector<Engine::Subscription> callerSubscriptions; // the caller's callbacks from the arguments
    std::vector<Engine::Subscription> slotSubscriptions;   // on each slot's click
};

} // namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption
