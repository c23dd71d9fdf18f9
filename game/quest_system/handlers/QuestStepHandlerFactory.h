#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Modules::Game::QuestSystem::DataObjects::Steps {
class QuestStepDefinition;
}

namespace Modules::Game::QuestSystem::Handlers {

class QuestStepHandler;

// Makes the handler that runs a step, chosen by the step record's exact type: a type derived from a
// listed record is not found, and a step without a handler is skipped by the quest manager.
class QuestStepHandlerFactory {
public:
    QuestStepHandlerFactory() { InitHandlers(); }

    // The table of step types and their handlers, filled once.
    void InitHandlers();
    // A new top-level scene object carrying the step's handler; null for no step or a step type
    // without a handler.
    QuestStepHandler* Create(Engine::Scene& scene, const DataObjects::Steps::QuestStepDefinition* questStepDefinition) const;
    // Destroys the handler's scene object (at the end of the frame); nothing for null.
    void Destroy(QuestStepHandler* questStepHandler) const;

    bool HasHandler(const DataObjects::Steps::QuestStepDefinition& questStepDefinition) const;

private:
    template <class Step, class Handler>
    void Map();

    std::unordered_map<std::type_index, std::function<QuestStepHandler&(Engine::SceneObject&)>> handlers;
};

} // namespace Modules::Game::QuestSystem::Handlers
