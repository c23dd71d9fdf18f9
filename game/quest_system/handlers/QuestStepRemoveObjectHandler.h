#pragma once

#include "engine/core/Ref.h"
#include "game/quest_system/handlers/QuestStepHandler.h"

namespace Engine {
class SceneObject;
}

namespace Modules::Game::QuestSystem::Handlers {

// Takes a named object off the map. A decoration is journaled as removed, rises away and is then
// destroyed, which ends the step; any other object is destroyed at once, without a journal entry
// (so it is back on the next start), and a missing one ends the step at once.
class QuestStepRemoveObjectHandler : public QuestStepHandler {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnRemoved();

    Engine::Ref<Engine::SceneObject> removedObject; // kept until its animation has ended
    bool isRemoving = false;
};

} // namespace Modules::Game::QuestSystem::Handlers
