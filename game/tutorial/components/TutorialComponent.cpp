/*
 * Keeps no shown or done flag of its own: visibility is the scene object's active flag, and
 * progress is asked from the tutorial manager by id each time.
 */
#include "game/tutorial/components/TutorialComponent.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "game/tutorial/managers/TutorialManager.h"

namespace Modules::Game::Tutorial::Components {

// Derived hints call this first in their own OnCreate; the done checks below depend on the
// reference it sets.
void TutorialComponent::OnCreate() { tutorialManager = GetScene().FindFirst<Managers::TutorialManager>(); }

void TutorialComponent::Show() { GetSceneObject().SetActive(true); }

void TutorialComponent::Hide() { GetSceneObject().SetActive(false); }

bool TutorialComponent::IsVisible() const { return GetSceneObject().IsActiveSelf(); }

bool TutorialComponent::IsDone() const
{
    // Without a manager the hint counts as not done.
    const Managers::TutorialManager* manager = tutorialManager.Get();
    return manager && manager->IsTutorialDone(tutorialId);
}

bool TutorialComponent::IsPreviousDone() const
{
    const Managers::TutorialManager* manager = tutorialManager.Get();
    return manager && manager->IsTutorialDone(tutorialIdPrevious);
}

// The empty id is tested first, so a hint without a previous one passes even when there is no
// manager.
bool TutorialComponent::CheckPrevious() const { return tutorialIdPrevious.empty() || IsPreviousDone(); }

void TutorialComponent::Reflect(Engine::TypeBuilder<TutorialComponent>& type)
{
    type.Field("tutorialId", &TutorialComponent::tutorialId).Field("tutorialIdPrevious", &TutorialComponent::tutorialIdPrevious);
}

} // namespace Modules::Game::Tutorial::Components
