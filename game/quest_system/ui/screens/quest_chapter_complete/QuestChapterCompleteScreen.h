#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/screens/ScreenBehaviour.h"

namespace Engine {
class Label;
}
namespace Modules::Framework::Localization {
class LocalizationManager;
}
namespace Modules::Game::QuestSystem::DataObjects {
class QuestChapterDefinition;
}

namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterComplete {

// A full-screen card that closes a chapter (its title), for content that wants one; the chapter flow
// itself uses the chapter complete popup.
class QuestChapterCompleteScreen : public Framework::UI::Screens::ScreenBehaviour {
public:
    const DataObjects::QuestChapterDefinition* questChapterDefinition = nullptr;
    Engine::Ref<Engine::Label> textTitle;

    void Init(std::shared_ptr<Framework::UI::Screens::ScreenArgs> args) override;
    void Show() override;

    static void Reflect(Engine::TypeBuilder<QuestChapterCompleteScreen>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
};

} // namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterComplete
