#pragma once

#include "engine/scene/Component.h"

namespace Modules::Game::QuestSystem::UI::Popups::QuestBook {

// Marks the panel of a quest book page in its template.
class QuestPanel : public Engine::Component {};

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestBook
