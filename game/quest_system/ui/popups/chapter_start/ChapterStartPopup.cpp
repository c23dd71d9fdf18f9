/*
 * Presents a new chapter and waits for the player's tap. Init takes the chapter from the popup's
 * arguments, OnStart fills the picture and the two labels from it, and OnUpdate passes a pointer
 * press to the quest manager as ContinueToIntro and then hides the popup.
 */
#include "game/quest_system/ui/popups/chapter_start/ChapterStartPopup.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "game/quest_system/data_objects/ChapterStartPopupArgs.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/managers/QuestManager.h"

namespace Modules::Game::QuestSystem::UI::Popups::ChapterStart {

void ChapterStartPopup::Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args)
{
    PopupBehaviour::Init(args);
    // Missing arguments or arguments of another type come out of the cast as null, and OnStart
    // then leaves the widgets as they are.
    const auto* chapterArgs = dynamic_cast<const DataObjects::ChapterStartPopupArgs*>(args.get());
    questChapterDefinition = chapterArgs ? chapterArgs->questChapterDefinition : nullptr;
}

void ChapterStartPopup::OnStart()
{
    localizationManager = GetScene().FindFirst<Framework::Localization::LocalizationManager>();
    // Looked up before the chapter is tested, so a tap can still move the story on when the popup
    // has no chapter to show.
    questManager = GetScene().FindFirst<Managers::QuestManager>();
    const DataObjects::QuestChapterDefinition* chapter = questChapterDefinition;
    if (!chapter)
        return;
    // A chapter without a thumbnail leaves the image's own sprite in place.
    if (Engine::Image* image = thumbnail.Get(); image && !chapter->thumbnail.empty())
        image->SetSprite(chapter->thumbnail);
    if (const Framework::Localization::LocalizationManager* localization = localizationManager.Get()) {
        if (Engine::Label* label = textTitle.Get())
            label->SetText(localization->GetLoca(chapter->title));
        if (Engine::Label* label = textName.Get())
            label->SetText(localization->GetLoca(chapter->subTitle));
    }
    Engine::Log::Info("Chapter start: " + chapter->chapterId + " (" + chapter->GetPath() + ")");
}

void ChapterStartPopup::OnUpdate()
{
    if (!Engine::Input::WasPointerPressedThisFrame())
        return;
    // No guard: a second tap while the popup slides out only makes the manager log.
    if (Managers::QuestManager* manager = questManager.Get()) {
        manager->ContinueToIntro();
        // Hides only after the manager was told; without a manager the popup stays open and the
        // next tap tries again.
        Hide();
    }
}

void ChapterStartPopup::Reflect(Engine::TypeBuilder<ChapterStartPopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("thumbnail", &ChapterStartPopup::thumbnail)
        .Field("textTitle", &ChapterStartPopup::textTitle)
        .Field("textName", &ChapterStartPopup::textName);
}

} // namespace Modules::Game::QuestSystem::UI::Popups::ChapterStart
