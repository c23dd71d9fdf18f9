#pragma once

#include "engine/core/Ref.h"

#include <functional>

namespace Engine {
class Button;
}

namespace Modules::Framework::UI::Widgets {

// A widget's listener on a platform button's click, kept from OnEnable to OnDisable. It remembers
// the button it subscribed to, so the listener is removed from that button even if the widget's
// field was changed in between, and a destroyed button is simply forgotten.
class ButtonClickSubscription {
public:
    ButtonClickSubscription() = default;
    ~ButtonClickSubscription() { Unsubscribe(); }
    ButtonClickSubscription(const ButtonClickSubscription&) = delete;
    ButtonClickSubscription& operator=(const ButtonClickSubscription&) = delete;

    // Replaces any earlier subscription; a null button subscribes to nothing.
    void Subscribe(Engine::Button* button, std::function<void()> onClick);
    void Unsubscribe();

private:
    Engine::Ref<Engine::Button> button;
    int listenerId = 0;
};

} // namespace Modules::Framework::UI::Widgets
