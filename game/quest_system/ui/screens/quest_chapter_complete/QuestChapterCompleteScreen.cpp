/*
 * OnCreate finds the localization manager, Init stores the chapter from the arguments, and Show
 * combines the two to write the title. Both must have run before Show, in either order, as neither
 * reads what the other sets.
 */
#include "game/quest_system/ui/screens/quest_chapter_complete/QuestChapterCompleteScreen.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/ui/screens/quest_chapter_complete/QuestChapterCompleteScreenArgs.h"

namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterComplete {

void QuestChapterCompleteScreen::Init(std::shared_ptr<Framework::UI::Screens::ScreenArgs> args)
{
    ScreenBehaviour::Init(args);
    const auto* chapterArgs = dynamic_cast<const QuestChapterCompleteScreenArgs*>(args.get());
    // Arguments of another type or none also drop a chapter stored earlier, so Show then leaves
    // the title as it is.
    questChapterDefinition = chapterArgs ? chapterArgs->questChapterDefinition : nullptr;
}

void QuestChapterCompleteScreen::OnCreate()
{
    localizationManager = GetScene().FindFirst<Framework::Localization::LocalizationManager>();
}

void QuestChapterCompleteScreen::Show()
{
    // The title is written on every Show, so a screen given another chapter through Init displays
    // it the next time it is shown.
    ScreenBehaviour::Show();
    if (!questChapterDefinition)
        return;
    if (const auto* localization = localizationManager.Get())
        if (Engine::Label* label = textTitle.Get())
            label->SetText(localization->GetLoca(questChapterDefinition->title));
}

void QuestChapterCompleteScreen::Reflect(Engine::TypeBuilder<QuestChapterCompleteScreen>& type)
{
    type.Base<ScreenBehaviour>().Field("textTitle", &QuestChapterCompleteScreen::textTitle);
}

} // namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterComplete
