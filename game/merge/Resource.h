#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/merge/ResourceData.h"
#include "game/merge/SourceProductionInfo.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {

class MergeGameManager;
class ResourceClass;
struct ResourceDataObject;
struct ResourceTier;
class Tile;

// An item on the board: a picture on a tile with an identity (class and level). Generators (items of
// a source tier) fill a hold with products over time and throw one out at each short press.
class Resource : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> checkMark; // authored: the tick shown while an order wants the item

    const ResourceClass* resourceClass = nullptr;
    int level = 1;
    int holderTileIndex = 0; // the tile the item belongs to, and the index of its tile record
    bool isShadowed = false; // shown dark, cannot be picked up, not counted by orders
    bool isActive = true;    // may be picked up and merge; the tutorial switches items off and on
    int sourceLifeTime = -1; // generators: products it may still make; -1 for other items

    // Section: identity.
    ResourceData GetResourceData() const { return ResourceData(resourceClass, level, true); }
    const ResourceTier& GetCurrentTier() const;
    int GetXpByMerge() const;
    bool IsSource() const;
    // The item's tile record in the board record; null while the item has no tile (flying in from
    // the supply) or no board.
    // The board that made the item; it hands itself over right after making it.
    void AttachBoard(MergeGameManager& board);

    const ResourceDataObject* FindSavedData() const;

    void SetData(const ResourceData& data);
    void SetShadowed();
    void SetCheckMark(bool value);
    bool IsCheckMarkShown() const;
    // Raises or lowers the draw order (a pressed item draws above its neighbours).
    void AddSortingOrder(int delta);

    // Section: the merge rule and moving.
    // True when the other item is not this one, has the same class and level, this level is below
    // the class's top tier, and this item is active.
    bool IsMergeable(const Resource& item) const;
    void Hold();
    void Drop(Tile* tileToDropTo);

    // Glides the item to a world position (z = 0) over the given seconds, with the tweening default
    // easing (out-quad) or linearly, then runs the action. A glide cut short by hiding the board goes
    // on where it stopped when the board is shown again, so every move arrives.
    // A glide that replaces one under way keeps the replaced arrival: it runs, first, when the new
    // glide arrives, so the move it settles is never lost.
    void GlideTo(const glm::vec3& target, double seconds, std::function<void()> onArrive, bool isLinear = false);
    bool IsGliding() const { return glide.has_value(); }
    // On its way off the board: flying into an order or into the trash can, or shrinking away.
    bool IsLeaving() const { return isLeaving || isShrinking; }
    void MarkLeaving() { isLeaving = true; }
    // Lying still on its tile: only such an item can be picked up, pushed aside, merged onto or taken
    // by an order. A moving one belongs to the move under way until it has arrived.
    bool IsSettled() const { return !IsGliding() && !IsLeaving(); }

    // Section: generators.
    int GetResourcesInHold() const { return static_cast<int>(resourcesInHold.size()); }
    const std::vector<SourceProductionInfo>& GetProductsInHold() const { return resourcesInHold; }
    // Fills the hold with products drawn at random up to the value, or empties it from the oldest.
    void SetResourcesInHold(int value);
    void SetSourceData();
    void ThrowOutItem();
    // Starts the production sequence (again, after the board was hidden).
    void StartProduction();
    bool IsProducing() const { return !production.IsNull(); }
    bool IsUsedUp() const { return isShrinking; }
    // Forgets the running "collectable" pulse (it stopped with the hidden board).
    void ForgetCollectableAnimation() { collectableAnimation = {}; }
    bool IsCollectableAnimationRunning() const { return !collectableAnimation.IsNull(); }

    static void Reflect(Engine::TypeBuilder<Resource>& type);

protected:
    void OnEnable() override;

private:
    struct Glide {
        glm::vec3 from{ 0.0f };
        glm::vec3 to{ 0.0f };
        double duration = 0.0;
        double elapsed = 0.0;
        bool isLinear = false;
        std::function<void()> onArrive;
    };

    Engine::Routine ProduceItems();
    Engine::Routine RunGlide();
    Engine::Routine RepeatCollectablePulse(float timeBetweenPulses);
    Engine::Routine ShrinkAndRemove();
    void SetCollectableAnimation(bool isRunning);
    Engine::SpriteRenderer* FindSprite() const;
    // The board this item belongs to; null once it is gone.
    MergeGameManager* FindManager() const;

    Engine::Ref<MergeGameManager> mergeManager;        // the board that made the item
    std::vector<SourceProductionInfo> resourcesInHold; // oldest first
    std::optional<Glide> glide;
    Engine::RoutineHandle glideRoutine;
    Engine::RoutineHandle production;
    Engine::RoutineHandle collectableAnimation;
    bool isShrinking = false;
    bool isLeaving = false;
};

} // namespace Modules::Game::Merge
