#pragma once

#include "framework/utilities/Vector2Data.h"
#include "game/decoration/data_objects/DecorationOperationType.h"

#include <string>

namespace Modules::Game::DecorationSystem::DataObjects {

// One change to the decorations of the map, with the decoration's values at the time it happened.
struct DecorationJournalItem {
    std::string decorationId;      // instance id (DecorationAsset::decorationId)
    std::string decorationAssetId; // template kind; what a Spawn is re-created from
    DecorationOperationType operationType = DecorationOperationType::Spawn;
    int variantId = 0;
    Framework::Utilities::Vector2Data position; // world position, {"x", "y"}
    // Spawn only: the scene-object name the placed decoration had, so that a replayed clone gets
    // the name later quests look it up by. Empty: the clone keeps its template's name (older saves
    // have no such member and read as empty).
    std::string objectName;
};

} // namespace Modules::Game::DecorationSystem::DataObjects
