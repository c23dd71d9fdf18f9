/*
 * Clones each hint template into the scene at creation, hides the clone and keeps a reference to
 * its TutorialComponent in template order. Visibility is answered by walking those references,
 * while marks and questions about a hint being done go to the TutorialStateManager looked up
 * before the clones are made. References are resolved at each use, so a hint that is gone counts
 * as not showing and a missing state manager makes every hint count as not done.
 */
#include "game/tutorial/managers/TutorialManager.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "game/tutorial/TutorialMessages.h"
#include "game/tutorial/components/TutorialComponent.h"
#include "game/tutorial/managers/TutorialStateManager.h"

namespace Modules::Game::Tutorial::Managers {

using Components::TutorialComponent;

void TutorialManager::OnCreate()
{
    tutorialStateManager = GetScene().FindFirst<TutorialStateManager>();
    SetupTutorials();
}

void TutorialManager::SetupTutorials()
{
    const Engine::TypeInfo* hintType = Engine::TypeRegistry::Global().Find<TutorialComponent>();
    for (const auto& prefab : tutorialPrefabs) {
        // A null or rootless template is passed over without a message; this test comes first
        // because the checks below read the root.
        if (!prefab || prefab->roots.empty())
            continue;
        if (!hintType || !prefab->RootHasComponent(*hintType)) {
            Engine::Log::Error(TutorialMessages::MissingTutorialComponent(prefab->GetRoot().name));
            continue;
        }
        // The hint's creation steps run here: it finds its managers and subscribes to its triggers,
        // and it goes on listening once hidden.
        Engine::SceneObject& clone = GetScene().Instantiate(*prefab, nullptr);
        TutorialComponent* hint = clone.FindComponent<TutorialComponent>();
        tutorials.emplace_back(hint);
        clone.SetActive(false);
    }
}

bool TutorialManager::IsAnyTutorialVisible() const
{
    for (const Engine::Ref<TutorialComponent>& hint : tutorials)
        if (const TutorialComponent* live = hint.Get(); live && live->IsVisible())
            return true;
    return false;
}

// Goes through GetOrCreate, so a hint without a state gets one that is marked done straight away.
void TutorialManager::MarkDone(const std::string& tutorialId)
{
    if (TutorialStateManager* states = tutorialStateManager.Get())
        states->GetOrCreate(tutorialId).done = true;
}

bool TutorialManager::IsTutorialDone(const std::string& tutorialId) const
{
    const TutorialStateManager* states = tutorialStateManager.Get();
    return states && states->IsTutorialDone(tutorialId);
}

void TutorialManager::Reflect(Engine::TypeBuilder<TutorialManager>& type)
{
    type.Field("tutorialPrefabs", &TutorialManager::tutorialPrefabs);
}

} // namespace Modules::Game::Tutorial::Managers
