#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
class Button;
class Image;
} // namespace Engine

namespace Modules::Framework::UI::Widgets {

// A check box: the tick is an image that is drawn while checked. A click flips it, announces the
// new state and plays the press animation.
//   {"type": "CheckButton", "button": "@box", "imageChecked": "@tick",
//    "onChange": [{"target": "@settings", "method": "Save"}]}
class CheckButton : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<CheckButton>& type);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> imageChecked;
    Engine::Event<> onCheck;
    Engine::Event<> onUncheck;
    Engine::Event<> onChange;

    // True when the tick image exists and is enabled. Setting it switches the image; without an image
    // it reads false and setting it does nothing. Setting it raises no event.
    bool IsChecked() const;
    void SetChecked(bool checked);

    // Subscribed to the platform button's click while enabled. Without a button it does nothing;
    // otherwise it flips the state, raises onCheck or onUncheck and then onChange when the state
    // changed, and plays the press animation.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription clickSubscription;
};

} // namespace Modules::Framework::UI::Widgets
