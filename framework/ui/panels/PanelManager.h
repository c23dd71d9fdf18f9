#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Framework::UI::Panels {

class PanelBehaviour;

// The authored list of a screen's panels: {"type": "PanelManager", "panels": ["@coins", "@gems"]}.
class PanelManager : public Engine::Component {
public:
    std::vector<Engine::Ref<PanelBehaviour>> panels;

    static void Reflect(Engine::TypeBuilder<PanelManager>& type);
};

} // namespace Framework::UI::Panels
