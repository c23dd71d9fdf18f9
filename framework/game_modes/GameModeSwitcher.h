#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::GameModes {

class GameModeManager;

// Lets authored controls change the game mode: a button inside a template cannot name the scene's
// mode manager, so its listener calls this component, which finds the manager and switches.
class GameModeSwitcher : public Engine::Component {
public:
    std::string gameModeId;

    // Switches to gameModeId; warns when the scene has no mode manager.
    void Switch();
    void SwitchToMode(const std::string& id);

    static void Reflect(Engine::TypeBuilder<GameModeSwitcher>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<GameModeManager> gameModeManager;
};

} // namespace Modules::Framework::GameModes
