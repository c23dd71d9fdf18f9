/*
 * Mirrors the state of the item on the same scene object into its lock, generator badge and
 * product dots. Each late update condenses that state into a small Look value and compares it with
 * the last one applied; only a difference reaches the scene objects. The item therefore never has
 * to announce a change, and unchanged frames cost one comparison.
 */
#include "game/merge/ResourceBadges.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/merge/Resource.h"

#include <algorithm>

namespace Modules::Game::Merge {
namespace {

void SetOrder(Engine::SceneObject* object, int order)
{
    if (!object)
        return;
    if (auto* sprite = object->FindComponent<Engine::SpriteRenderer>())
        sprite->SetSortingOrder(order);
}

} // namespace

void ResourceBadges::Reflect(Engine::TypeBuilder<ResourceBadges>& type)
{
    type.Field("lockBadge", &ResourceBadges::lockBadge)
        .Field("sourceBadge", &ResourceBadges::sourceBadge)
        .Field("dots", &ResourceBadges::dots)
        .Field("dotSpacing", &ResourceBadges::dotSpacing)
        .Field("warningLifeTime", &ResourceBadges::warningLifeTime);
}

void ResourceBadges::OnCreate() { resource = GetSceneObject().FindComponent<Resource>(); }

void ResourceBadges::OnLateUpdate()
{
    const Resource* item = resource.Get();
    if (!item)
        return;
    Look look;
    look.lock = item->isShadowed;
    look.source = item->IsSource() && !item->isShadowed;
    if (look.source) {
        // The number of authored dots is the limit: 7 waiting products with 5 dots show 5.
        look.dots = std::min(item->GetResourcesInHold(), static_cast<int>(dots.size()));
        // -1 until the generator has started; 0 with products still waiting is its last moment.
        look.warning = item->sourceLifeTime >= 0 && item->sourceLifeTime <= warningLifeTime;
    }
    // The draw order is part of the Look, so picking the item up alone is enough to reapply the
    // badges.
    if (const auto* sprite = GetSceneObject().FindComponent<Engine::SpriteRenderer>())
        look.sortingOrder = sprite->GetSortingOrder();
    // The first Look is applied even if it equals the default one, because the authored active
    // states of the badges may differ from it.
    if (hasApplied && look == shown)
        return;
    Apply(look);
}

void ResourceBadges::Apply(const Look& look)
{
    hasApplied = true;
    shown = look;
    if (Engine::SceneObject* lock = lockBadge.Get()) {
        lock->SetActive(look.lock);
        SetOrder(lock, look.sortingOrder + 2);
    }
    if (Engine::SceneObject* badge = sourceBadge.Get()) {
        badge->SetActive(look.source);
        SetOrder(badge, look.sortingOrder - 1);
        if (auto* animator = badge->FindComponent<Engine::Animator>())
            animator->SetBool("LifeLow", look.warning);
    }
    // Centres the row on the item: 3 dots with spacing 8 start at -8 and sit at -8, 0 and 8, while
    // a single dot sits at 0.
    const float first = -0.5f * static_cast<float>(look.dots - 1) * dotSpacing;
    for (size_t i = 0; i < dots.size(); ++i) {
        Engine::SceneObject* dot = dots[i].Get();
        if (!dot)
            continue;
        const bool isShown = static_cast<int>(i) < look.dots;
        dot->SetActive(isShown);
        if (!isShown)
            continue;
        SetOrder(dot, look.sortingOrder + 1);
        glm::vec3 at = dot->GetTransform().GetLocalPosition();
        at.x = first + static_cast<float>(i) * dotSpacing;
        dot->GetTransform().SetLocalPosition(at);
    }
}

} // namespace Modules::Game::Merge
