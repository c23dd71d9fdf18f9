#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/screens/ScreenBehaviour.h"

#include <string>

namespace Engine {
class Image;
}

namespace Modules::Game::QuestSystem::UI::Screens::Quest {

// "quest": the screen of the story. It can show a full picture behind the dialogues, which the
// background steps set and hide; the picture is hidden until a step shows one.
class QuestScreen : public Framework::UI::Screens::ScreenBehaviour {
public:
    Engine::Ref<Engine::Image> background;

    // Each does nothing without a background image. The empty name clears the picture.
    void SetBackgroundImage(const std::string& sprite);
    void ShowBackgroundImage();
    void HideBackgroundImage();

    static void Reflect(Engine::TypeBuilder<QuestScreen>& type);

protected:
    void OnCreate() override;
};

} // namespace Modules::Game::QuestSystem::UI::Screens::Quest
