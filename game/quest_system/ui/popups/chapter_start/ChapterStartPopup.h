#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/popups/PopupBehaviour.h"

namespace Engine {
class Image;
class Label;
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

namespace Modules::Game::QuestSystem::UI::Popups::ChapterStart {

// "chapter_start": opens a chapter with its picture, title and subtitle. It stands in place from
// the start (no slide-in) and a tap anywhere moves on to the chapter's intro.
class ChapterStartPopup : public ::Framework::UI::Popups::PopupBehaviour {
public:
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    Engine::Ref<Managers::QuestManager> questManager;
    const DataObjects::QuestChapterDefinition* questChapterDefinition = nullptr;
    Engine::Ref<Engine::Image> thumbnail;
    Engine::Ref<Engine::Label> textTitle;
    Engine::Ref<Engine::Label> textName;

    void Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args) override;

    static void Reflect(Engine::TypeBuilder<ChapterStartPopup>& type);

protected:
    // Does not run the base's first-frame step: the popup never slides in.
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Modules::Game::QuestSystem::UI::Popups::ChapterStart
