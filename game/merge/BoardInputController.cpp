#include "game/merge/BoardInputController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/merge/BoardMessages.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/Resource.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/merge/TrashCan.h"

#include <cassert>
#include <vector>

namespace Modules::Game::Merge {

BoardInputController::BoardInputController(MergeGameManager& board) : board(board) {}

void BoardInputController::Update()
{
    ReadInput();
    HandleHeldAndDropped();
}

Resource* BoardInputController::GetItem() const { return state == State::Idle ? nullptr : item.Get(); }

Resource* BoardInputController::GetHeldResource() const { return state == State::Holding ? item.Get() : nullptr; }

Resource* BoardInputController::GetLastClickedResource() const { return lastPressed.Get(); }

bool BoardInputController::IsInPlayersHand(const Resource& resource) const
{
    return state != State::Idle && item.Get() == &resource;
}

bool BoardInputController::IsPointerOnInterface()
{
    if (Engine::EventSystem::IsPointerOverUI())
        return true;
    const ::Framework::UI::Popups::PopupManager* popups = board.GetPopupManager();
    return popups && popups->IsAnyPopupVisible();
}

void BoardInputController::EndGesture()
{
    state = State::Idle;
    item = nullptr;
    gesture = {};
}

void BoardInputController::ReadInput()
{
    assert(board.GetTileManager() && "the board reads input only once it has its tiles");
    TileManager& tiles = *board.GetTileManager();
    // What lies under the pointer matters only while it is down or just went up; one ray serves all
    // three lookups.
    const bool isPointerDown = BoardSpace::GetPointerDown();
    const bool isPointerUp = BoardSpace::GetPointerUp();
    std::vector<Engine::Collider2D*> hits;
    if (isPointerDown || isPointerUp || BoardSpace::IsPointerHeld())
        hits = BoardSpace::GetCollidersUnderPointer();
    Resource* under = BoardSpace::Pick<Resource>(hits);
    tileBelowPointer = BoardSpace::Pick<Tile>(hits);
    Tile* underItemTile = under ? tiles.FindTile(under->holderTileIndex) : nullptr;
    tileBelowPointerToDrag = underItemTile ? underItemTile : tileBelowPointer.Get();

    const bool isInHand = state == State::PickingUp || state == State::Holding;
    if (isPointerDown && !isInHand) {
        // A press on a control or on an open popup belongs to the interface, not to the board below.
        Tile* tile = IsPointerOnInterface() ? nullptr
                                            : (tileBelowPointerToDrag ? tileBelowPointerToDrag.Get() : tileBelowPointer.Get());
        Resource* pressed = tile ? tile->GetResourceHeld() : nullptr;
        // Only a settled item can be taken: not one gliding (thrown, pushed, or flying into an
        // order), not one shrinking away, and not one on a tile that a move is heading into.
        if (pressed && !pressed->isShadowed && pressed->isActive && tile->isActive && pressed->IsSettled() &&
            BoardSpace::CanBeClicked())
            Press(*pressed);
    } else if (isPointerUp && !isPointerDown) {
        switch (state) {
        case State::Pressed: {
            // A short press.
            board.StopRoutine(gesture);
            EndGesture();
            if (Resource* last = lastPressed.Get()) {
                last->AddSortingOrder(-2);
                if (last->IsSource())
                    last->ThrowOutItem();
            }
            break;
        }
        case State::PickingUp:
            board.StopRoutine(gesture);
            gesture = {};
            state = State::Dropped;
            break;
        case State::Holding:
            state = State::Dropped;
            break;
        case State::Idle:
        case State::Dropped:
            break;
        }
    }
    trashCanUnderPointer = BoardSpace::Pick<TrashCan>(hits);
}

void BoardInputController::Press(Resource& pressed)
{
    if (state == State::Pressed) {
        // The press before this one is let go without a short press.
        board.StopRoutine(gesture);
        EndGesture();
        Engine::Log::Info(BoardMessages::PressStopped);
        if (Resource* last = lastPressed.Get())
            last->AddSortingOrder(-2);
    }
    state = State::Pressed;
    item = &pressed;
    // The first step runs now and may already pick the item up, which starts the glide in its place.
    Engine::Routine sequence = ClickSequence(Engine::Ref<Resource>(&pressed));
    if (!sequence.IsDone())
        gesture = board.StartRoutine(std::move(sequence));
}

void BoardInputController::HandleHeldAndDropped()
{
    if (state == State::Holding) {
        Resource* held = item.Get();
        if (!held)
            EndGesture();
        else if (!held->isShadowed)
            held->Hold();
        return;
    }
    if (state != State::Dropped)
        return;
    Resource* dropped = item.Get();
    EndGesture();
    if (!dropped)
        return;
    const float d = glm::length(pressViewportPosition - BoardSpace::GetPointerViewportPosition());
    if (trashCanUnderPointer) {
        board.TrashResource(*dropped);
        return;
    }
    TileManager& tiles = *board.GetTileManager();
    Tile* target = nullptr;
    if (!tileBelowPointer)
        target = tiles.SearchForClosestFreeTile(dropped->GetTransform().GetPosition());
    else if (d > 0.01f)
        target = tileBelowPointer.Get();
    else
        target = tiles.FindTile(dropped->holderTileIndex);
    dropped->Drop(target);
}

void BoardInputController::Cancel()
{
    // Hiding the board mid-drag puts the item back on its tile instead of leaving it in the air.
    Resource* inHand = state == State::PickingUp || state == State::Holding ? item.Get() : nullptr;
    if (state == State::Pressed)
        board.StopRoutine(gesture);
    EndGesture();
    if (inHand && !inHand->IsDestroyRequested())
        inHand->Drop(nullptr);
}

Engine::Routine BoardInputController::ClickSequence(Engine::Ref<Resource> pressed)
{
    lastPressed = pressed;
    double elapsed = 0.0;
    pressViewportPosition = BoardSpace::GetPointerViewportPosition();
    if (pressed)
        pressed->AddSortingOrder(2);
    while (Resource* live = pressed.Get()) {
        Tile* dragTile = tileBelowPointerToDrag.Get();
        if (dragTile && (elapsed >= board.holdTimeBeforeGrabbing || dragTile->index != live->holderTileIndex)) {
            board.ShowTrashCan();
            state = State::PickingUp;
            gesture = {};
            Engine::Routine glide = PickUpGlide(pressed);
            if (!glide.IsDone())
                gesture = board.StartRoutine(std::move(glide));
            if (TileManager* tiles = board.GetTileManager())
                if (Tile* own = tiles->FindTile(live->holderTileIndex))
                    own->SetResourceHeld(nullptr);
            co_return;
        }
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    EndGesture();
}

Engine::Routine BoardInputController::PickUpGlide(Engine::Ref<Resource> picked)
{
    if (!picked) {
        EndGesture();
        co_return;
    }
    const glm::vec3 start = picked->GetTransform().GetPosition();
    // The item reaches the pointer in a tenth of a second, wherever on the screen the press was.
    constexpr double speed = 10.0;
    double t = 0.0;
    while (Resource* live = picked.Get()) {
        if (t > 1.0) {
            gesture = {};
            state = State::Holding;
            co_return;
        }
        const glm::vec2 pointer = BoardSpace::GetPointerWorldPosition();
        const glm::vec2 position = glm::vec2(start) + (pointer - glm::vec2(start)) * static_cast<float>(t);
        live->GetTransform().SetPosition(glm::vec3(position, 0.0f));
        t += Engine::Time::DeltaTime() * speed;
        co_await Engine::NextFrame{};
    }
    EndGesture();
}

} // namespace Modules::Game::Merge
