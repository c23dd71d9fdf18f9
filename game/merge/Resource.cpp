/*
 * Runs one item of the merge board: its look, its drag, drop and glide to a tile, and, for a
 * generator, the making and throwing out of products. SetData supplies the class and level, which
 * select the tier that the other methods read. Glide, production and pulse are routines whose
 * handles are kept, so that a restart can stop the earlier one. The hold count and remaining life
 * are copied into the board record under holderTileIndex, but only while that index names a tile.
 * Once isShrinking is set, the generator neither produces nor throws, and its removal follows.
 */
#include "game/merge/Resource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/merge/BoardSpace.h"
#include "game/merge/ElapsedTime.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"

#include <algorithm>
#include <cmath>

namespace Modules::Game::Merge {
namespace {

constexpr Engine::Color ShadowTint{ 0.5f, 0.5f, 0.5f, 1.0f };
constexpr double CollectablePulseSeconds = 0.3;
constexpr double UsedUpShrinkSeconds = 1.0;

double OutQuad(double t) { return 1.0 - (1.0 - t) * (1.0 - t); }
double OutSine(double t) { return std::sin(t * 1.5707963267948966); }

} // namespace

void Resource::OnEnable()
{
    // Routines stopped when the board was hidden; a glide that was under way goes on from where it
    // stopped, so the move it belongs to still settles.
    glideRoutine = {};
    // These two are only forgotten, not restarted. SetCollectableAnimation starts a pulse only
    // when its handle is null, so a stale handle would block the cue; production resumes with the
    // next StartProduction.
    production = {};
    collectableAnimation = {};
    if (glide)
        glideRoutine = StartRoutine(RunGlide());
    // Takes a full second again, starting from the scale already reached, because ShrinkAndRemove
    // reads its starting scale afresh.
    if (isShrinking)
        StartRoutine(ShrinkAndRemove());
}

void Resource::AttachBoard(MergeGameManager& board) { mergeManager = &board; }

MergeGameManager* Resource::FindManager() const { return mergeManager.Get(); }

// Requires a resourceClass that has this level; nothing is checked here, so callers test first, as
// IsSource does.
const ResourceTier& Resource::GetCurrentTier() const { return resourceClass->GetTier(level); }

int Resource::GetXpByMerge() const { return GetCurrentTier().xpByMerge; }

bool Resource::IsSource() const { return resourceClass && resourceClass->HasLevel(level) && GetCurrentTier().isSource; }

// Returns null without a board or when holderTileIndex is outside 0 to TileCount - 1. Callers also
// use a non-null result as proof that FindManager() can be dereferenced and the index written to.
const ResourceDataObject* Resource::FindSavedData() const
{
    MergeGameManager* manager = FindManager();
    if (!manager || holderTileIndex < 0 || holderTileIndex >= MergeGameState::TileCount)
        return nullptr;
    return &manager->GetRecord().resourceDataObjects[static_cast<size_t>(holderTileIndex)];
}

Engine::SpriteRenderer* Resource::FindSprite() const
{
    return GetSceneObject().FindComponentInChildren<Engine::SpriteRenderer>(true);
}

// Class and level are stored even when the class lacks that level; name and picture then stay as
// they were. isShadowed is not touched, yet the normal picture is put back, so SetShadowed has to
// come after this call.
void Resource::SetData(const ResourceData& data)
{
    resourceClass = data.resourceClass;
    level = data.level;
    if (!resourceClass || !resourceClass->HasLevel(level))
        return;
    GetSceneObject().SetName(resourceClass->name + " Level " + std::to_string(level));
    if (Engine::SpriteRenderer* sprite = FindSprite()) {
        sprite->SetColor(GetCurrentTier().color);
        sprite->SetSprite(GetCurrentTier().sprite);
    }
}

void Resource::SetShadowed()
{
    isShadowed = true;
    Engine::SpriteRenderer* sprite = FindSprite();
    if (!sprite || !resourceClass || !resourceClass->HasLevel(level))
        return;
    if (!GetCurrentTier().shadowedSprite.empty()) {
        sprite->SetSprite(GetCurrentTier().shadowedSprite);
        // White clears the tier colour set by SetData, so the dedicated shadowed picture shows in
        // its own colours.
        sprite->SetColor(Engine::Color::White());
    } else {
        // Locked at a glance: the picture without its colours, and darker.
        const std::string& picture = GetCurrentTier().sprite;
        // The option joins any options already in the name: "emoji:x" becomes "emoji:x?gray=1",
        // and "emoji:x?a=1" becomes "emoji:x?a=1&gray=1". Other pictures are only darkened.
        if (picture.starts_with("emoji:"))
            sprite->SetSprite(picture + (picture.find('?') == std::string::npos ? "?gray=1" : "&gray=1"));
        sprite->SetColor(ShadowTint);
    }
}

void Resource::SetCheckMark(bool value)
{
    if (Engine::SceneObject* mark = checkMark.Get())
        mark->SetActive(value);
}

bool Resource::IsCheckMarkShown() const
{
    const Engine::SceneObject* mark = checkMark.Get();
    return mark && mark->IsActiveSelf();
}

void Resource::AddSortingOrder(int delta)
{
    if (Engine::SpriteRenderer* sprite = FindSprite())
        sprite->SetSortingOrder(sprite->GetSortingOrder() + delta);
}

// Needs the same class and level, two different items and a level still to reach: with a top level
// of 5, two items of level 4 match and two of level 5 do not. Only this item's isActive is tested,
// not the other's, so the answer can depend on which item is asked.
bool Resource::IsMergeable(const Resource& item) const
{
    return &item != this && item.resourceClass == resourceClass && item.level == level && resourceClass &&
           resourceClass->GetTopLevel() > level && isActive;
}

// holderTileIndex stays unchanged during the drag, which is how Drop finds the way home.
void Resource::Hold()
{
    const glm::vec2 pointer = BoardSpace::GetPointerWorldPosition();
    GetTransform().SetPosition(glm::vec3(pointer, 0.0f));
}

void Resource::Drop(Tile* tileToDropTo)
{
    MergeGameManager* manager = FindManager();
    TileManager* tiles = manager ? manager->GetTileManager() : nullptr;
    if (!tiles)
        return;
    Tile* target = tileToDropTo;
    // A shadowed occupant accepts only an item it can merge with; anything else goes back to its
    // own tile. Occupants that are not shadowed are left for MoveResourceToTile to deal with.
    if (target) {
        Resource* occupant = target->GetResourceHeld();
        if (occupant && occupant != this && occupant->isShadowed && !occupant->IsMergeable(*this))
            target = nullptr;
    }
    if (!target)
        target = tiles->FindTile(holderTileIndex);
    if (!target)
        return;
    // The callback may run after the item or the board is gone, so it holds Refs and checks each
    // one before use.
    Engine::Ref<Resource> self(this);
    Engine::Ref<MergeGameManager> board(manager);
    tiles->MoveResourceToTile(*this, *target, true, [self, board] {
        if (MergeGameManager* live = board.Get())
            live->HideTrashCan();
        if (Resource* resource = self.Get())
            resource->AddSortingOrder(-2);
    });
}

// A glide replaced midway does not lose its arrival action: the old action is chained ahead of the
// new one, and both run when the new glide ends. The new glide starts from the item's current
// position, so there is no jump.
void Resource::GlideTo(const glm::vec3& target, double seconds, std::function<void()> onArrive, bool isLinear)
{
    if (glideRoutine.id != 0)
        StopRoutine(glideRoutine);
    if (glide && glide->onArrive) {
        std::function<void()> replaced = std::move(glide->onArrive);
        onArrive = [replaced = std::move(replaced), next = std::move(onArrive)] {
            replaced();
            if (next)
                next();
        };
    }
    glide = Glide{ GetTransform().GetPosition(), target, std::max(seconds, 0.0), 0.0, isLinear, std::move(onArrive) };
    glideRoutine = StartRoutine(RunGlide());
    // An inactive item (the board hidden) starts its glide when it is shown again.
}

// Moves are settled from the routine phase, never inside the call that started them, so that the
// bookkeeping of a move's start always runs before that of its arrival, even for a glide of no length.
Engine::Routine Resource::RunGlide()
{
    while (glide) {
        co_await Engine::NextFrame{};
        if (!glide)
            co_return;
        Glide& state = *glide;
        state.elapsed += Engine::Time::DeltaTime();
        // A zero duration counts as arrived, which also avoids dividing by zero. For a 0.4 second
        // glide, 0.1 seconds in gives t = 0.25, and OutQuad turns that into 0.4375 of the way.
        const double t = state.duration > 0.0 ? std::min(state.elapsed / state.duration, 1.0) : 1.0;
        const double eased = state.isLinear ? t : OutQuad(t);
        GetTransform().SetPosition(state.from + (state.to - state.from) * static_cast<float>(eased));
        if (t >= 1.0) {
            // The glide and its handle are cleared before the action runs, so the action can call
            // GlideTo without chaining itself or stopping the routine it runs in. Nothing touches
            // the item afterwards, as the action may have removed it.
            std::function<void()> onArrive = std::move(state.onArrive);
            glide.reset();
            glideRoutine = {};
            if (onArrive)
                onArrive();
            co_return;
        }
    }
}

// Brings the list of waiting products to the wanted length, with negative values taken as 0.
// Growing draws random entries from the tier's products; if the tier has none, the call ends with
// nothing saved.
void Resource::SetResourcesInHold(int value)
{
    value = std::max(value, 0);
    const ResourceTier* tier = resourceClass ? resourceClass->FindTier(level) : nullptr;
    if (!tier)
        return;
    if (value > GetResourcesInHold()) {
        if (tier->producedResources.empty())
            return;
        const int count = static_cast<int>(tier->producedResources.size());
        while (GetResourcesInHold() < value)
            resourcesInHold.push_back(
                tier->producedResources[static_cast<size_t>(Engine::Random::Default().Range(0, count))]);
    } else if (value < GetResourcesInHold()) {
        // The oldest products leave first: going from 5 to 3 erases the first two. ThrowOutItem
        // relies on this, since it throws the front entry and then lowers the count by one.
        resourcesInHold.erase(resourcesInHold.begin(), resourcesInHold.begin() + (GetResourcesInHold() - value));
    }
    if (FindSavedData())
        FindManager()->GetBoardRecord().SetTileHold(holderTileIndex, value);
    SetCollectableAnimation(value != 0);
}

// Can be called repeatedly: a running pulse is not started twice. Stopping resets the scale to 1,
// since the pulse may be cut off in mid-swell.
void Resource::SetCollectableAnimation(bool isRunning)
{
    const MergeGameManager* manager = FindManager();
    if (isRunning && collectableAnimation.IsNull() && IsActiveAndEnabled() && manager)
        collectableAnimation = StartRoutine(RepeatCollectablePulse(manager->collectableTimeStep));
    else if (!isRunning && !collectableAnimation.IsNull()) {
        StopRoutine(collectableAnimation);
        collectableAnimation = {};
        GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

// The "collectable" cue of a generator with products waiting: a short swell every period.
Engine::Routine Resource::RepeatCollectablePulse(float timeBetweenPulses)
{
    // A period shorter than the pulse is raised to 0.3 seconds, so the wait below is never
    // negative. A period of 2 seconds pulses for 0.3 and rests for 1.7.
    const double period = std::max(static_cast<double>(timeBetweenPulses), CollectablePulseSeconds);
    while (true) {
        for (double elapsed = 0.0; elapsed < CollectablePulseSeconds; elapsed += Engine::Time::DeltaTime()) {
            if (isShrinking)
                co_return;
            // Half a sine wave: the scale rises from 1 to 1.12 at 0.15 seconds and falls back to 1
            // at 0.3.
            const float swell = 1.0f + 0.12f * static_cast<float>(std::sin(elapsed / CollectablePulseSeconds * 3.14159265));
            GetTransform().SetLocalScale(glm::vec3(swell));
            co_await Engine::NextFrame{};
        }
        if (!isShrinking)
            GetTransform().SetLocalScale(glm::vec3(1.0f));
        co_await Engine::WaitSeconds{ period - CollectablePulseSeconds };
    }
}

void Resource::SetSourceData()
{
    if (!IsSource())
        return;
    // An item without a tile yet (still flying in from the supply) starts from a fresh record.
    const ResourceDataObject* found = FindSavedData();
    ResourceDataObject saved = found ? *found : ResourceDataObject();
    // A recorded life of zero or less is replaced by the tier's full life, which is written back
    // at once if the item has a tile.
    if (saved.sourceLifeTime <= 0) {
        saved.sourceLifeTime = GetCurrentTier().sourceLifeTime;
        if (found)
            FindManager()->GetBoardRecord().SetTileLifeTime(holderTileIndex, saved.sourceLifeTime);
    }
    sourceLifeTime = saved.sourceLifeTime;
    SetResourcesInHold(saved.resourcesInHold);
    StartProduction();
}

void Resource::StartProduction()
{
    if (!IsSource() || isShrinking || !IsActiveAndEnabled())
        return;
    if (!production.IsNull())
        StopRoutine(production);
    production = StartRoutine(ProduceItems());
}

Engine::Routine Resource::ProduceItems()
{
    // This reference lasts as long as the routine, so after a change of class or level
    // StartProduction must run again for the new tier's timing and storage to apply.
    const ResourceTier& tier = GetCurrentTier();
    if (const ResourceDataObject* saved = FindSavedData())
        SetResourcesInHold(saved->resourcesInHold);
    const MergeGameManager* manager = FindManager();
    const double elapsed = manager ? SecondsSinceSave(manager->GetRecord()) : 0.0;
    Engine::Log::Info("Elapsed seconds since the last save: " + std::to_string(static_cast<long long>(elapsed)));
    // Adds what was produced since the last save, passing the free room as the limit: with a
    // storage of 10 and 4 held, that is 6.
    SetResourcesInHold(GetResourcesInHold() + CatchUpCount(elapsed, tier.timeRequiredToProduce,
                                                           tier.maxStorage - GetResourcesInHold()));
    if (FindSavedData())
        FindManager()->GetBoardRecord().SetTileStorageCount(holderTileIndex, GetResourcesInHold());
    SetCollectableAnimation(GetResourcesInHold() > 0);
    while (true) {
        co_await Engine::WaitSeconds{ tier.timeRequiredToProduce };
        // A full store skips the turn without spending life. The loop keeps running at zero life
        // too, until ThrowOutItem stops it.
        if (GetResourcesInHold() < tier.maxStorage && sourceLifeTime > 0) {
            SetResourcesInHold(GetResourcesInHold() + 1);
            --sourceLifeTime;
            if (FindSavedData())
                FindManager()->GetBoardRecord().SetTileLifeTime(holderTileIndex, sourceLifeTime);
        }
    }
}

// Every early return comes before anything is spent, so with no free tile the product stays in the
// hold.
void Resource::ThrowOutItem()
{
    if (resourcesInHold.empty() || isShrinking)
        return;
    MergeGameManager* manager = FindManager();
    TileManager* tiles = manager ? manager->GetTileManager() : nullptr;
    Tile* ownTile = tiles ? tiles->FindTile(holderTileIndex) : nullptr;
    if (!ownTile)
        return;
    const glm::vec3 from = ownTile->GetTransform().GetPosition();
    Tile* freeTile = tiles->SearchForClosestFreeTile(from);
    if (!freeTile)
        return;
    std::string waiting;
    for (const SourceProductionInfo& product : resourcesInHold)
        waiting += (waiting.empty() ? "" : ", ") + product.producedResource->name;
    Engine::Log::Info("Products waiting: " + waiting);
    const SourceProductionInfo product = resourcesInHold.front();
    Engine::Ref<Resource> self(this);
    manager->InstantiateResource(ResourceData(product.producedResource.get(), product.producedResourceLevel, true),
                                 holderTileIndex, false, freeTile, glm::vec2(from.x, from.y));
    Engine::Audio::PlayOneShot("throw");
    // Creating the product runs board code that could remove this generator, so the Ref is checked
    // before any member is used again.
    if (!self)
        return;
    SetResourcesInHold(GetResourcesInHold() - 1);
    // Both conditions are needed: a generator with no life left but two products waiting still has
    // two throws to give.
    if (sourceLifeTime <= 0 && resourcesInHold.empty()) {
        isShrinking = true;
        if (!production.IsNull()) {
            StopRoutine(production);
            production = {};
        }
        // The pulse also writes the scale, so it must not run beside the shrink. If
        // SetResourcesInHold has just stopped it at zero, this does nothing.
        SetCollectableAnimation(false);
        StartRoutine(ShrinkAndRemove());
    }
}

// A used-up generator shrinks away over a second and frees its tile.
Engine::Routine Resource::ShrinkAndRemove()
{
    const glm::vec3 start = GetTransform().GetLocalScale();
    for (double elapsed = 0.0;; elapsed += Engine::Time::DeltaTime()) {
        const double t = std::min(elapsed / UsedUpShrinkSeconds, 1.0);
        // OutSine makes the shrink quick at first: halfway through the second, about 0.29 of the
        // starting scale is left.
        GetTransform().SetLocalScale(start * static_cast<float>(1.0 - OutSine(t)));
        if (t >= 1.0)
            break;
        co_await Engine::NextFrame{};
    }
    if (MergeGameManager* manager = FindManager())
        manager->RemoveResource(this, true);
}

void Resource::Reflect(Engine::TypeBuilder<Resource>& type) { type.Field("checkMark", &Resource::checkMark); }

} // namespace Modules::Game::Merge
