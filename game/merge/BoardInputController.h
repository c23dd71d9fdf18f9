#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Modules::Game::Merge {

class MergeGameManager;
class Resource;
class Tile;
class TrashCan;

// Turns the pointer on the board into short presses, pick-ups, drags and drops, one gesture at a time.
//
//   Idle      -- press on a settled, unshadowed, active item (inside the tutorial's hole) --> Pressed
//   Pressed   -- release: a short press (a generator throws out a product) -----------------> Idle
//             -- held for the hold time, or the pointer onto another tile ----------------> PickingUp
//             -- a press on another item (the earlier one is let go) --------------------> Pressed
//   PickingUp -- the item reached the pointer ---------------------------------------------> Holding
//             -- release ----------------------------------------------------------------> Dropped
//   Holding   -- release ----------------------------------------------------------------> Dropped
//   Dropped   -- the same frame: into the trash can, or dropped on a tile ------------------> Idle
//
// An item that is gone ends its gesture (Idle). While an item is in hand (PickingUp, Holding) the
// pointer is down, so no second press can come; one that did would be ignored. Pressing and picking
// up run as routines of the board, one step per frame after its per-frame work, the first at once.
class BoardInputController {
public:
    enum class State { Idle,
                       Pressed,
                       PickingUp,
                       Holding,
                       Dropped };

    explicit BoardInputController(MergeGameManager& board);

    // The board's per-frame work: reads the pointer, then moves the held item or lets the dropped one go.
    void Update();
    // The board is hidden: the gesture ends, and an item in hand goes back onto its tile.
    void Cancel();

    State GetState() const { return state; }
    // The item of the gesture under way (null when Idle).
    Resource* GetItem() const;
    Resource* GetHeldResource() const;
    // The item of the latest press, also after its gesture ended.
    Resource* GetLastClickedResource() const;
    // Pressed, being picked up, held or just let go: the item belongs to the player's gesture.
    bool IsInPlayersHand(const Resource& resource) const;

private:
    bool IsPointerOnInterface();
    void ReadInput();
    void HandleHeldAndDropped();
    void Press(Resource& pressed);
    void EndGesture();
    Engine::Routine ClickSequence(Engine::Ref<Resource> pressed);
    Engine::Routine PickUpGlide(Engine::Ref<Resource> picked);

    MergeGameManager& board;

    State state = State::Idle;
    Engine::Ref<Resource> item;        // the gesture's item
    Engine::RoutineHandle gesture;     // the click sequence (Pressed) or the pick-up glide (PickingUp)
    Engine::Ref<Resource> lastPressed; // the item of the latest press
    glm::vec2 pressViewportPosition{ 0.0f };

    // What lies under the pointer this frame.
    Engine::Ref<Tile> tileBelowPointer;
    Engine::Ref<Tile> tileBelowPointerToDrag; // the tile of the item under the pointer, else the tile there
    Engine::Ref<TrashCan> trashCanUnderPointer;
};

} // namespace Modules::Game::Merge
