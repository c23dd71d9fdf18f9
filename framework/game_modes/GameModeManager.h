#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "framework/game_modes/events/GameModeEvents.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Prefab;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Framework::GameModes {

class GameModeArgs;
class GameModeBehaviour;

// The spine of the game: builds every mode from its template on its first frame, switches to the
// default mode (or to the run's start mode, --start-mode, when such a mode exists), and from then on
// carries every mode change through SwitchTo.
class GameModeManager : public Engine::Component {
public:
    std::string defaultGameModeId;
    std::vector<std::shared_ptr<const Engine::Prefab>> gameModePrefabs;

    Engine::Event<Events::GameModeActivateEvent> onActivate;
    Engine::Event<Events::GameModeDeactivateEvent> onDeactivate;
    Engine::Event<Events::GameModeChangeEvent> onChange;

    // The live modes in build order. The clones live as long as the scene.
    std::vector<GameModeBehaviour*> GetGameModes() const;

    void SwitchTo(const std::string& gameModeId, std::shared_ptr<GameModeArgs> args = nullptr);
    bool Exists(const std::string& gameModeId) const;
    GameModeBehaviour* FindById(const std::string& gameModeId) const;
    GameModeBehaviour* FindActiveGameMode() const;
    void InitGameModes();

    static void Reflect(Engine::TypeBuilder<GameModeManager>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<GameModeBehaviour>> gameModes;
};

} // namespace Modules::Framework::GameModes
