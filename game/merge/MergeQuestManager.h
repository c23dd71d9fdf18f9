#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "game/merge/ResourceData.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Game::Merge {

class MergeGameManager;
class MergeQuestSlot;
class TileManager;
struct MergeQuest;

// The order slots of the board.
class MergeQuestManager : public Engine::Component {
public:
    std::vector<Engine::Ref<MergeQuestSlot>> slots; // authored; position i is entry i of slotLevels

    // Raised after every fulfilment (the merge tutorial listens).
    Engine::Event<> onQuestCompleted;
    // Raised with the goal just fulfilled, when its reward popup is to be shown.
    Engine::Event<const MergeQuest*> onShowQuestCompleted;

    // The order update: every slot ticks and counts, then the slots' goal numbers go to the record.
    void CheckForUpdate();
    // True when an active slot's current goal wants the identity.
    bool IsWanted(const ResourceData& itemData) const;
    // The board the slots belong to, handed over (with its tiles) when the board finds its parts;
    // the slots get them too.
    void AttachBoard(MergeGameManager& board, TileManager* tiles);

    static void Reflect(Engine::TypeBuilder<MergeQuestManager>& type);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<MergeGameManager> mergeManager;
    bool isUpdating = false;
    bool isUpdateRequested = false;
};

} // namespace Modules::Game::Merge
