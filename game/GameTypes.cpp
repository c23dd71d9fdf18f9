/*
 * Gathers the registration of the game's modules in one call, so that a caller needs to know a
 * single function. Each module registers its own types; a new module with reflected types gets its
 * call here.
 */
#include "game/GameTypes.h"

#include "game/StartTypes.h"
#include "game/character/CharacterTypes.h"
#include "game/decoration/DecorationTypes.h"
#include "game/merge/MergeTypes.h"
#include "game/quest_system/QuestSystemTypes.h"
#include "game/quest_system/QuestWorldTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/utilities/UtilityTypes.h"
#include "game/world_map/WorldMapTypes.h"

namespace Modules::Game {

void RegisterGameTypes()
{
    Merge::RegisterMergeTypes();
    RegisterStartTypes();
    DecorationSystem::RegisterDecorationTypes();
    QuestSystem::RegisterQuestSystemTypes();
    QuestSystem::RegisterQuestWorldTypes();
    WorldMap::RegisterWorldMapTypes();
    Character::RegisterCharacterTypes();
    Tutorial::RegisterTutorialTypes();
    Utilities::RegisterUtilityTypes();
}

} // namespace Modules::Game
