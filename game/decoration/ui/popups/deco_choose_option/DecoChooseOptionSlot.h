#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption {

// One look in the choose-option popup: the variant's thumbnail, and a highlight frame shown while it
// is the look picked. Its authored button calls Select.
//   {"type": "DecoChooseOptionSlot", "imageSelected": "@frame", "imageThumbnail": "@thumbnail"}
class DecoChooseOptionSlot : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imageSelected; // may be absent
    Engine::Ref<Engine::Image> imageThumbnail;
    int variantId = 0;
    Engine::Event<int> onClick; // carries variantId

    bool IsSelected() const { return mIsSelected; }
    // Also shows or hides the highlight.
    void SetIsSelected(bool isSelected);
    // Raises onClick with the slot's variant.
    void Select();
    // The highlight's object is active exactly while the slot is selected.
    void UpdateImageSelected();

    static void Reflect(Engine::TypeBuilder<DecoChooseOptionSlot>& type);

private:
    bool mIsSelected = false;
};

} // namespace Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption
