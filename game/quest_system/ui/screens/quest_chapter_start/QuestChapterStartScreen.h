#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/screens/ScreenBehaviour.h"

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

namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterStart {

// A full-screen title card of a chapter (its picture, title and subtitle), for content that wants
// one; the chapter flow itself uses the chapter start popup.
class QuestChapterStartScreen : public Framework::UI::Screens::ScreenBehaviour {
public:
    const DataObjects::QuestChapterDefinition* questChapterDefinition = nullptr;
    Engine::Ref<Engine::Image> thumbnail;
    Engine::Ref<Engine::Label> textTitle;
    Engine::Ref<Engine::Label> textName;

    void Init(std::shared_ptr<Framework::UI::Screens::ScreenArgs> args) override;
    void Show() override;

    static void Reflect(Engine::TypeBuilder<QuestChapterStartScreen>& type);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Framework::Localization::LocalizationManager> localizationManager;
};

} // namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterStart
