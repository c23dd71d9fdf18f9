#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::UI::Screens {

class ScreenArgs;

// A screen that fills the display (title, map, quest, board). Exactly one is visible at a time; the
// ScreenManager creates it on its first Show and calls Init once, then Show and Hide. Derived
// screens call the base operation when they override Show or Hide.
class ScreenBehaviour : public Engine::Component {
public:
    std::string screenId;

    virtual void Init(std::shared_ptr<ScreenArgs> args);
    // Activates the screen's object.
    virtual void Show();
    // Deactivates the screen's object.
    virtual void Hide();

    static void Reflect(Engine::TypeBuilder<ScreenBehaviour>& type);
};

} // namespace Modules::Framework::UI::Screens
