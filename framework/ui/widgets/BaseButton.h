#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
class Button;
} // namespace Engine

namespace Modules::Framework::UI::Widgets::BaseButton {

// A push button that announces a click twice: onClick at once, onClickComplete when the press
// animation (UIAnimationHelper) has played, half a second later. Screens that close on a click
// listen to onClickComplete, so the player sees the button answer first.
//   {"type": "BaseButton", "button": "@play", "onClickComplete": [{"target": "@popup", "method": "Close"}]}
class BaseButton : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<BaseButton>& type);

    Engine::Ref<Engine::Button> button;
    Engine::Event<> onClick;
    Engine::Event<> onClickComplete;

    // Subscribed to the platform button's click while this component is enabled. Without a button
    // it does nothing; otherwise it raises onClick, starts the press animation and raises
    // onClickComplete when that completes. Each press runs its own animation and completion.
    virtual void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Starts the press animation on the button, raising onClickComplete at its end if this
    // component still exists then.
    void AnimateAndComplete(Engine::Button& target);

private:
    Engine::Subscription clickSubscription;
};

} // namespace Modules::Framework::UI::Widgets::BaseButton
