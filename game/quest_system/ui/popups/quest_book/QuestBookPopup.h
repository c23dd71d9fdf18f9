#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupBehaviour.h"

#include <memory>

namespace Engine {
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
}

namespace Modules::Game::QuestSystem::UI::Popups::QuestBook {

// The book the player starts quests from ("questbook"): a spread of two pages built anew from the
// quest manager's answers every time it opens. The left page shows the current chapter (none
// without a current chapter), the right page the quests that can be started next.
//   {"type": "QuestBookPopup", "popupId": "questbook", "wrapper": "@window",
//    "wrapperLeft": "@left", "wrapperRight": "@right",
//    "prefabPageChapter": "quest_system/ui/QuestChapterPage.prefab.json",
//    "prefabPageItems": "quest_system/ui/QuestBookPage.prefab.json"}
class QuestBookPopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Engine::SceneObject> wrapperLeft;
    Engine::Ref<Engine::SceneObject> wrapperRight;
    std::shared_ptr<const Engine::Prefab> prefabPageChapter;                     // carries a QuestChapterPage
    std::shared_ptr<const Engine::Prefab> prefabPageItems;                       // carries a QuestBookPage
    const DataObjects::QuestChapterDefinition* questChapterDefinition = nullptr; // taken on the first frame

    static void Reflect(Engine::TypeBuilder<QuestBookPopup>& type);

protected:
    void OnStart() override;

private:
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    Engine::Ref<Managers::QuestManager> questManager;
};

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestBook
