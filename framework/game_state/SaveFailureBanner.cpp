/*
 * Polls the store's save failure once per frame and shows or hides the banner object to match.
 */
#include "framework/game_state/SaveFailureBanner.h"

#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PreferenceStore.h"

namespace Modules::Framework::GameState::Components {

void SaveFailureBanner::OnStart() { OnUpdate(); }

void SaveFailureBanner::OnUpdate()
{
    Engine::SceneObject* shown = banner.Get();
    if (!shown)
        return;
    const std::optional<std::string> failure = Engine::PreferenceStore::Current().FindSaveFailure();
    // The banner's own active flag serves as the memory of the last state. Hidden with no failure,
    // or shown with one, means nothing changed, so the warning is logged once when a failure
    // begins and not on each frame.
    if (shown->IsActiveSelf() == failure.has_value())
        return;
    if (failure)
        Engine::Log::Warning("Progress cannot be saved (" + *failure + "); trying again at the next save");
    shown->SetActive(failure.has_value());
}

void SaveFailureBanner::Reflect(Engine::TypeBuilder<SaveFailureBanner>& type)
{
    type.Field("banner", &SaveFailureBanner::banner);
}

} // namespace Modules::Framework::GameState::Components
