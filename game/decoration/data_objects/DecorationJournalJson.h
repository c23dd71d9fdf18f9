#pragma once

// The stored form of the decoration journal under "decorationjournal":
//   {"items": [{"decorationId": "bench", "decorationAssetId": "Bench", "operationType": 1,
//               "variantId": 2, "position": {"x": 1.5, "y": -2}, "objectName": ""}, ...]}
// Included only where the journal is read or written.

#include "engine/json/Records.h"
#include "framework/utilities/Vector2DataJson.h"
#include "game/decoration/data_objects/DecorationJournal.h"

namespace Modules::Game::DecorationSystem::DataObjects {

LB_RECORD_NON_INTRUSIVE(DecorationJournalItem, decorationId, decorationAssetId, operationType, variantId, position,
                        objectName)
LB_RECORD_NON_INTRUSIVE(DecorationJournal, items)

} // namespace Modules::Game::DecorationSystem::DataObjects
