#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::UI::Utilities {

// Raises onStart on its first frame, so content can begin something when an object appears: the
// first line of a talk, a fade-in.
//   {"type": "StartEvent", "onStart": [{"target": "@writer", "method": "WriteText", "arg": "Hello!"}]}
class StartEvent : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<StartEvent>& type);

    Engine::Event<> onStart;

protected:
    void OnStart() override;
};

} // namespace Modules::Framework::UI::Utilities
