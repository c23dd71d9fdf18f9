/*
 * Keeps the looks of one decoration as a list of variants and activates only the one at variantId.
 * SetVariantId changes just the number, UpdateVariant applies it to the scene, and ShowVariant
 * does both after a range check. Animations are forwarded to the current variant, and a move sorts
 * the details' depths again.
 */
#include "game/decoration/components/DecorationAsset.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "game/decoration/DecorationMessages.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/components/DecorationDetail.h"

#include <algorithm>
#include <cmath>

namespace Modules::Game::DecorationSystem::Components {

// Brings the variants' active flags in line with variantId, whatever they were set to in the
// scene.
void DecorationAsset::OnStart() { UpdateVariant(); }

void DecorationAsset::SetVariantId(int variantIdNew)
{
    // With three variants last is 2, so 5 becomes 2 and -1 becomes 0. An empty list would give -1;
    // it is raised to 0 because clamp needs a lower bound no greater than the upper.
    const int last = std::max(static_cast<int>(decorationVariants.size()) - 1, 0);
    variantId = std::clamp(variantIdNew, 0, last);
}

void DecorationAsset::UpdateVariant()
{
    const std::string& name = GetSceneObject().GetName();
    // Visits the whole list, since the old look must be switched off as well as the new one
    // switched on. An empty entry is logged and skipped without shifting the others' indexes; if
    // variantId points at it, no look is shown.
    for (size_t i = 0; i < decorationVariants.size(); ++i) {
        DecorationComponent* variant = decorationVariants[i].Get();
        if (!variant) {
            Engine::Log::Warning(DecorationMessages::NullDecorationVariant(name, i));
            continue;
        }
        variant->GetSceneObject().SetActive(static_cast<int>(i) == variantId);
    }
}

void DecorationAsset::ShowVariant(int variantIdNew)
{
    // Rejects where SetVariantId would clamp: asking for 3 of three variants leaves the present
    // look as it is.
    if (!IsVariantValid(variantIdNew)) {
        Engine::Log::Warning("Invalid variantIdNew for " + GetSceneObject().GetName() + ": " + std::to_string(variantIdNew));
        return;
    }
    SetVariantId(variantIdNew);
    UpdateVariant();
}

bool DecorationAsset::IsVariantValid(int id) const
{
    return id >= 0 && static_cast<size_t>(id) < decorationVariants.size();
}

// Narrower than IsVariantValid: an index in range still fails when its entry is empty or its
// variant is not marked selectable.
bool DecorationAsset::IsVariantSelectable(int id) const
{
    if (!IsVariantValid(id))
        return false;
    const DecorationComponent* variant = decorationVariants[static_cast<size_t>(id)].Get();
    return variant && variant->isSelectable;
}

// Null has two causes, an index out of range or an empty entry, and callers must handle both.
DecorationComponent* DecorationAsset::GetCurrentVariant() const
{
    return IsVariantValid(variantId) ? decorationVariants[static_cast<size_t>(variantId)].Get() : nullptr;
}

glm::vec2 DecorationAsset::GetPosition() const { return glm::vec2(GetTransform().GetPosition()); }

void DecorationAsset::SetPosition(glm::vec2 position)
{
    Engine::Transform& transform = GetTransform();
    // A stored position out of every sensible range must not carry the decoration (and the depth of
    // its details) to infinity.
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        return;
    transform.SetPosition({ position.x, position.y, transform.GetPosition().z });
    // Sorted after the move, so that the details take their depth from the new position.
    SortDetailDepths();
}

void DecorationAsset::SortDetailDepths()
{
    for (DecorationDetail* detail : GetSceneObject().FindComponentsInChildren<DecorationDetail>(true))
        detail->SortDepthPosition();
}

// With no current variant the callback runs at once, so a caller waiting for the end is not left
// hanging. An empty callback is allowed on that path. The destroy and change animations follow the
// same rule.
void DecorationAsset::PlaySpawnAnimation(std::function<void()> onComplete)
{
    if (DecorationComponent* variant = GetCurrentVariant())
        variant->PlaySpawnAnimation(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void DecorationAsset::PlayDestroyAnimation(std::function<void()> onComplete)
{
    if (DecorationComponent* variant = GetCurrentVariant())
        variant->PlayDestroyAnimation(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void DecorationAsset::PlayChangeAnimation(std::function<void()> onComplete)
{
    if (DecorationComponent* variant = GetCurrentVariant())
        variant->PlayChangeAnimation(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void DecorationAsset::Reflect(Engine::TypeBuilder<DecorationAsset>& type)
{
    // variantId is not among the fields, so the chosen look comes from code calling SetVariantId
    // or ShowVariant, not from this component's authored data.
    type.Field("decorationId", &DecorationAsset::decorationId)
        .Field("decorationAssetId", &DecorationAsset::decorationAssetId)
        .Field("decorationVariants", &DecorationAsset::decorationVariants)
        .Method("ShowVariant", &DecorationAsset::ShowVariant)
        .Method("UpdateVariant", &DecorationAsset::UpdateVariant);
}

} // namespace Modules::Game::DecorationSystem::Components
