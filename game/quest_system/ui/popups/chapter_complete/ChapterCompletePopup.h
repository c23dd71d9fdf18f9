#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Modules::Framework::UI::Utilities {
class ImageFadeComponent;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestChapterDefinition;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestManager;
}

namespace Modules::Game::QuestSystem::UI::Popups::ChapterComplete {

// "chapter_complete": closes a chapter with a glow fading in; its texts are authored. A tap anywhere
// moves on to the next chapter, once.
class ChapterCompletePopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Managers::QuestManager> questManager;
    const DataObjects::QuestChapterDefinition* questChapterDefinition = nullptr;
    Engine::Ref<Framework::UI::Utilities::ImageFadeComponent> flare;
    bool didFinish = false;

    void Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args) override;

    static void Reflect(Engine::TypeBuilder<ChapterCompletePopup>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Modules::Game::QuestSystem::UI::Popups::ChapterComplete
