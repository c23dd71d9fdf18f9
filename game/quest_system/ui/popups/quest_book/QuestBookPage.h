#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Label;
class Prefab;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestChapterDefinition;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestManager;
class QuestStateManager;
} // namespace Modules::Game::QuestSystem::Managers

namespace Modules::Game::QuestSystem::UI::Popups::QuestBook {

// The quest book's right page: up to three quests of the current chapter that can be started next,
// in the chapter's order with a separator between two, or a note when there is none.
class QuestBookPage : public Engine::Component {
public:
    static constexpr int NumQuests = 3;

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> emptyText;
    Engine::Ref<Engine::SceneObject> container; // parent of the items and separators (a layout group)
    std::shared_ptr<const Engine::Prefab> separatorPrefab;
    std::shared_ptr<const Engine::Prefab> pageItemPrefab;                        // carries a QuestBookPageItem
    const DataObjects::QuestChapterDefinition* questChapterDefinition = nullptr; // set by the book

    static void Reflect(Engine::TypeBuilder<QuestBookPage>& type);

protected:
    void OnStart() override;

private:
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    Engine::Ref<Managers::QuestManager> questManager;
    Engine::Ref<Managers::QuestStateManager> questStateManager;
};

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestBook
