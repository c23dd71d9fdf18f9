#include "game/quest_system/ui/screens/quest/QuestScreen.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Modules::Game::QuestSystem::UI::Screens::Quest {

// Hidden as soon as the screen exists (rather than on its first frame), so a background step that
// runs in the screen's first frame is never undone.
void QuestScreen::OnCreate() { HideBackgroundImage(); }

void QuestScreen::SetBackgroundImage(const std::string& sprite)
{
    if (Engine::Image* image = background.Get())
        image->SetSprite(sprite);
}

void QuestScreen::ShowBackgroundImage()
{
    if (Engine::Image* image = background.Get())
        image->GetSceneObject().SetActive(true);
}

void QuestScreen::HideBackgroundImage()
{
    if (Engine::Image* image = background.Get())
        image->GetSceneObject().SetActive(false);
}

void QuestScreen::Reflect(Engine::TypeBuilder<QuestScreen>& type)
{
    type.Base<ScreenBehaviour>()
        .Field("background", &QuestScreen::background)
        .Method("SetBackgroundImage", &QuestScreen::SetBackgroundImage)
        .Method("ShowBackgroundImage", &QuestScreen::ShowBackgroundImage)
        .Method("HideBackgroundImage", &QuestScreen::HideBackgroundImage);
}

} // namespace Modules::Game::QuestSystem::UI::Screens::Quest
