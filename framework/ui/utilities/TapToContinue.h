#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Framework::UI::Popups {
class PopupBehaviour;
}

namespace Modules::Framework::UI::Utilities {

// "Tap to continue": a tap anywhere on the display raises onTap, once. With a popup it waits until
// the popup has slid in, so the player sees what it celebrates before a tap can close it:
//   {"type": "TapToContinue", "popup": "@popup", "onTap": [{"target": "@popup", "method": "Continue"}]}
class TapToContinue : public Engine::Component {
public:
    Engine::Ref<::Framework::UI::Popups::PopupBehaviour> popup;
    Engine::Event<> onTap;

    bool IsListening() const { return isListening; }

    static void Reflect(Engine::TypeBuilder<TapToContinue>& type);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool isListening = false;
    bool hasTapped = false;
    Engine::Subscription shown;
};

} // namespace Modules::Framework::UI::Utilities
