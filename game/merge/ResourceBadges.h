#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Modules::Game::Merge {

class Resource;

// What an item shows beside its picture, so the board reads at a glance: a lock on a shadowed item;
// on a generator a round badge under it, one dot per product waiting in it, and a warning pulse
// (the bool "LifeLow" of the badge's animator) once it may make only a few more products. The
// badges follow the item's draw order, so a picked-up generator carries them above its neighbours.
class ResourceBadges : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> lockBadge;
    Engine::Ref<Engine::SceneObject> sourceBadge;
    std::vector<Engine::Ref<Engine::SceneObject>> dots; // shown from the first, one per waiting product
    float dotSpacing = 8.0f;                            // between dot centres, in the item's units
    int warningLifeTime = 3;                            // products left when the warning starts

    bool IsLockShown() const { return shown.lock; }
    bool IsSourceBadgeShown() const { return shown.source; }
    bool IsWarningShown() const { return shown.warning; }
    int GetDotsShown() const { return shown.dots; }

    static void Reflect(Engine::TypeBuilder<ResourceBadges>& type);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Look {
        bool lock = false;
        bool source = false;
        bool warning = false;
        int dots = 0;
        int sortingOrder = 0;
        friend bool operator==(const Look&, const Look&) = default;
    };
    void Apply(const Look& look);

    Engine::Ref<Resource> resource;
    Look shown;
    bool hasApplied = false;
};

} // namespace Modules::Game::Merge
