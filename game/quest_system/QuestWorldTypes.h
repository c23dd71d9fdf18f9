#pragma once

namespace Modules::Game::QuestSystem {

// The story in the world: the handlers of the steps that change the map, the quest book and the
// quest mode. Registered after the story's own types, whose bases they build on.
void RegisterQuestWorldTypes();

} // namespace Modules::Game::QuestSystem
