#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Framework::UI::Widgets::ProgressBar {
class ProgressBar;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestChapterDefinition;
}
namespace Modules::Game::QuestSystem::Managers {
class QuestManager;
}

namespace Modules::Game::QuestSystem::UI::Popups::QuestBook {

// The quest book's left page: the current chapter's picture and texts, and a bar that runs up from
// empty to the share of the chapter's quests already done within two seconds.
class QuestChapterPage : public Engine::Component {
public:
    Engine::Ref<Engine::Image> chapterImage;
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> slugText;
    Engine::Ref<Engine::Label> chapterTitleText;
    Engine::Ref<Framework::UI::Widgets::ProgressBar::ProgressBar> progressBar;
    Engine::Ref<Engine::Label> progressText;
    const DataObjects::QuestChapterDefinition* questChapterDefinition = nullptr; // set by the book

    static void Reflect(Engine::TypeBuilder<QuestChapterPage>& type);

protected:
    void OnStart() override;

private:
    Engine::Routine RunProgress();

    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
    Engine::Ref<Managers::QuestManager> questManager;
};

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestBook
