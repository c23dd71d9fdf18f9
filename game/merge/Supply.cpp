/*
 * Keeps a stack of randomly drawn basic items that a timed routine fills and a button press
 * empties onto the board. Initialize has to run first: it finds the board, collects the items that
 * may be drawn, restores the stored count and starts the routine. Wherever the stack changes
 * afterwards, the button state, the label and the count in the board record are brought up to date
 * in that order.
 */
#include "game/merge/Supply.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/FieldRules.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/ElapsedTime.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"

#include <algorithm>

namespace Modules::Game::Merge {

// Drops the old handle without stopping anything, so the next Initialize finds it null and goes
// straight to starting a new routine.
void Supply::OnEnable() { recharge = {}; }

void Supply::OnCreate()
{
    if (!animator)
        animator = GetSceneObject().FindComponent<Engine::Animator>();
}

void Supply::Initialize()
{
    mergeManager = GetScene().FindFirst<MergeGameManager>();
    tileManager = GetScene().FindFirst<TileManager>();
    MergeGameManager* manager = mergeManager.Get();
    if (!manager)
        return;
    // Cleared first so that a repeated call does not list the items twice. The waiting items are
    // not cleared; a repeated call only tops them up.
    basicItems.clear();
    for (const auto& itemClass : manager->GetCatalog().GetClasses())
        for (int level = 1; level <= itemClass->GetTopLevel(); ++level)
            if (itemClass->GetTier(level).isBasicItem)
                basicItems.emplace_back(itemClass.get(), level, true);

    // The waiting items are drawn anew; only their number is stored.
    const MergeGameState& record = manager->GetRecord();
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow. A stored 9 with a cap of 5 gives 5.
    const int stored = std::clamp(record.supplyStorageCount, 0, std::max(maxItemCap, 0));
    while (GetStorageCount() < stored && !basicItems.empty())
        AddRandomBasicItem();
    const double elapsed = SecondsSinceSave(record);
    Engine::Log::Info("Elapsed seconds since the last save: " + std::to_string(static_cast<long long>(elapsed)));
    // The last argument is the room left: a cap of 5 with 3 items waiting gives 2.
    const int catchUp = CatchUpCount(elapsed, rechargeRate, maxItemCap - GetStorageCount());
    for (int i = 0; i < catchUp && !basicItems.empty(); ++i)
        AddRandomBasicItem();
    SetPressable(GetStorageCount() > 0);
    ShowCount();
    manager->GetBoardRecord().SetSupplyStorageCount(GetStorageCount());
    // A routine still running from an earlier call would otherwise add items alongside the new
    // one.
    if (!recharge.IsNull())
        StopRoutine(recharge);
    recharge = StartRoutine(ProduceItems());
}

// Needs at least one basic item to draw from, which each caller checks beforehand. The upper end
// of the range is exclusive, since the result is used directly as an index.
void Supply::AddRandomBasicItem()
{
    const int index = Engine::Random::Default().Range(0, static_cast<int>(basicItems.size()));
    resourcesInHold.push_back(basicItems[static_cast<size_t>(index)]);
}

void Supply::ShowCount()
{
    if (Engine::Label* label = storageCountText.Get())
        label->SetText(std::to_string(GetStorageCount()));
    // Callers set the pressable state before calling this, so listeners read both the new count
    // and the new state.
    onChanged.Invoke();
}

void Supply::SetPressable(bool value)
{
    isPressable = value;
    if (Engine::Image* image = buttonImage.Get()) {
        const std::string& sprite = value ? normalButton : greyedButton;
        // An empty sprite name leaves the current picture in place.
        if (!sprite.empty())
            image->SetSprite(sprite);
    }
    if (Engine::Button* pressable = button.Get())
        pressable->SetInteractable(value);
}

Engine::Routine Supply::ProduceItems()
{
    // The first pass only refreshes the display, so with a rate of 30 the first new item comes 30
    // seconds after the start. A full supply keeps ticking without adding, so an item thrown out
    // is replaced at the next tick, which may come sooner than a full interval.
    for (bool isFirst = true;; isFirst = false) {
        if (!isFirst && GetStorageCount() < maxItemCap && !basicItems.empty())
            AddRandomBasicItem();
        SetPressable(GetStorageCount() > 0);
        ShowCount();
        if (MergeGameManager* manager = mergeManager.Get())
            manager->GetBoardRecord().SetSupplyStorageCount(GetStorageCount());
        // The floor of 0.05 seconds keeps a tiny or zero rate from resuming the loop without a
        // pause.
        co_await Engine::WaitSeconds{ std::max(rechargeRate, 0.05f) };
    }
}

void Supply::ThrowOutItem()
{
    if (!BoardSpace::CanBeClicked() || resourcesInHold.empty() || !isPressable)
        return;
    // The button bumps at every press that counts, also when no tile is free for the item.
    if (Engine::Animator* controller = animator.Get())
        controller->SetTrigger("OnClicked");
    MergeGameManager* manager = mergeManager.Get();
    TileManager* tiles = tileManager.Get();
    if (!manager || !tiles)
        return;
    // The item is taken off the stack only after a free tile is found, so a press on a full board
    // loses nothing.
    const std::vector<int>& free = tiles->GetFreeTileIndexes();
    if (free.empty())
        return;
    Tile* tile = tiles->FindTile(free[static_cast<size_t>(Engine::Random::Default().Range(0, static_cast<int>(free.size())))]);
    if (!tile)
        return;
    // Copied before the pop destroys the element. The newest item leaves first.
    const ResourceData item = resourcesInHold.back();
    const glm::vec3 from = GetTransform().GetPosition();
    resourcesInHold.pop_back();
    manager->InstantiateResource(item, -1, false, tile, glm::vec2(from.x, from.y));
    Engine::Audio::PlayOneShot("throw");
    SetPressable(GetStorageCount() > 0);
    ShowCount();
    manager->GetBoardRecord().SetSupplyStorageCount(GetStorageCount());
    // Raised last, when the count is already shown and recorded, so listeners see the finished
    // state.
    onThrowOut.Invoke();
}

void Supply::Reflect(Engine::TypeBuilder<Supply>& type)
{
    type.Field("rechargeRate", &Supply::rechargeRate, Engine::Rules::Positive<float>("a time above 0 seconds"))
        .Field("maxItemCap", &Supply::maxItemCap, Engine::Rules::NonNegative<int>("a count of 0 or more"))
        .Field("button", &Supply::button)
        .Field("buttonImage", &Supply::buttonImage)
        .Field("normalButton", &Supply::normalButton)
        .Field("greyedButton", &Supply::greyedButton)
        .Field("storageCountText", &Supply::storageCountText)
        .Field("animator", &Supply::animator)
        .Field("onThrowOut", &Supply::onThrowOut)
        .Method("ThrowOutItem", &Supply::ThrowOutItem);
}

} // namespace Modules::Game::Merge
