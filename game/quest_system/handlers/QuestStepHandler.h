#pragma once

#include "engine/scene/Component.h"

namespace Modules::Game::QuestSystem::DataObjects {
class QuestDefinition;
namespace Steps {
class QuestStepDefinition;
}
} // namespace Modules::Game::QuestSystem::DataObjects

namespace Modules::Game::QuestSystem::Handlers {

// Runs one step of a quest on a scene object of its own. The quest manager creates it through the
// factory, fills in the quest and the step, and from then on only watches IsFinished: the handler
// does its start work on its first frame, waits (a popup's callback, a timer) if the step needs it,
// and sets the flag once the step is done. It never advances the quest itself.
class QuestStepHandler : public Engine::Component {
public:
    // Both set by the quest manager right after creation; owned by the story, which outlives them.
    const DataObjects::QuestDefinition* questDefinition = nullptr;
    const DataObjects::Steps::QuestStepDefinition* questStepDefinition = nullptr;

    bool IsFinished() const { return isFinished; }
    void SetFinished(bool finished) { isFinished = finished; }

protected:
    // The step record as the handler's own type, or null when the manager gave it another kind.
    template <class Step>
    const Step* GetStep() const
    {
        return dynamic_cast<const Step*>(questStepDefinition);
    }

private:
    bool isFinished = false;
};

} // namespace Modules::Game::QuestSystem::Handlers
