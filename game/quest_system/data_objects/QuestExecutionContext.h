#pragma once

#include "engine/core/Ref.h"

namespace Modules::Game::QuestSystem::Handlers {
class QuestStepHandler;
}

namespace Modules::Game::QuestSystem::DataObjects {

class QuestDefinition;

// The quest that runs now: which step it is at and the handler running that step. The quest manager
// owns it from the start of the quest until it is finished.
struct QuestExecutionContext {
    const QuestDefinition* questDefinition = nullptr;         // owned by the story, which outlives the context
    int stepId = -1;                                          // zero-based index of the current step; -1 before the first
    Engine::Ref<Handlers::QuestStepHandler> questStepHandler; // null between steps
};

} // namespace Modules::Game::QuestSystem::DataObjects
