/*
 * Runs one animation over a variant's detail pieces as a staggered wave. The public Play methods
 * differ only in the member pointer they hand to Play, which gathers the details afresh on each
 * call, gives them growing delays and passes the one onComplete to the last.
 */
#include "game/decoration/components/DecorationComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "game/decoration/components/DecorationDetail.h"

namespace Modules::Game::DecorationSystem::Components {

std::vector<DecorationDetail*> DecorationComponent::FindDetails() const
{
    return GetSceneObject().FindComponentsInChildren<DecorationDetail>();
}

void DecorationComponent::Play(DetailAnimation animation, std::function<void()> onComplete)
{
    const std::vector<DecorationDetail*> details = FindDetails();
    // Without details to animate, onComplete must still run, or a caller waiting for it would
    // never continue.
    if (details.empty()) {
        if (DecorationDetail* own = GetSceneObject().FindComponent<DecorationDetail>())
            (own->*animation)(0.0f, std::move(onComplete));
        else if (onComplete)
            onComplete();
        return;
    }
    for (size_t i = 0; i < details.size(); ++i) {
        const float delay = static_cast<float>(i) * delayIncrement;
        // Each detail's animation takes equally long, so with a non-negative increment the last to
        // start is also the last to finish. With 50 details and an increment of 0.001, delays run
        // from 0 to 0.049 s.
        const bool isLast = i + 1 == details.size();
        (details[i]->*animation)(delay, isLast ? std::move(onComplete) : std::function<void()>());
    }
}

void DecorationComponent::PlaySpawnAnimation(std::function<void()> onComplete)
{
    Play(&DecorationDetail::PlaySpawnAnimation, std::move(onComplete));
}

void DecorationComponent::PlayDestroyAnimation(std::function<void()> onComplete)
{
    Play(&DecorationDetail::PlayDestroyAnimation, std::move(onComplete));
}

void DecorationComponent::PlayChangeAnimation(std::function<void()> onComplete)
{
    Play(&DecorationDetail::PlayChangeAnimation, std::move(onComplete));
}

void DecorationComponent::Reflect(Engine::TypeBuilder<DecorationComponent>& type)
{
    type.Field("thumbnail", &DecorationComponent::thumbnail)
        .Field("isSelectable", &DecorationComponent::isSelectable)
        .Field("delayIncrement", &DecorationComponent::delayIncrement);
}

} // namespace Modules::Game::DecorationSystem::Components
