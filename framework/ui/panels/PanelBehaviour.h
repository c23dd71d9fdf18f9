#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Framework::UI::Panels {

// Base of the small displays inside a screen (the currency panels). Panels are placed by authoring
// and live with their screen; panelId names one for content and tools.
class PanelBehaviour : public Engine::Component {
public:
    std::string panelId;

    static void Reflect(Engine::TypeBuilder<PanelBehaviour>& type);
};

} // namespace Framework::UI::Panels
