#pragma once

#include "engine/json/Records.h"

#include <string>

namespace Modules::Game::Tutorial::DataObjects {

// Whether one hint of the world map has been done. Stored inside "tutorialstates".
struct TutorialState {
    std::string tutorialId;
    bool done = false;

    LB_RECORD(TutorialState, tutorialId, done)
};

} // namespace Modules::Game::Tutorial::DataObjects
