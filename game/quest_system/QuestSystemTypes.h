#pragma once

namespace Modules::Game::QuestSystem {

// The story: chapter, quest, character and step definitions, the state managers, the quest manager,
// the step handlers and the story popups and screens.
void RegisterQuestSystemTypes();

} // namespace Modules::Game::QuestSystem
