/*
 * Lets the player confirm the end of a chapter. Init takes the chapter from the popup's arguments,
 * OnStart finds the quest manager and starts the glow, and OnUpdate turns a pointer press into
 * FinishChapter followed by Hide.
 */
#include "game/quest_system/ui/popups/chapter_complete/ChapterCompletePopup.h"

#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "framework/ui/utilities/ImageFadeComponent.h"
#include "game/quest_system/data_objects/ChapterCompletePopupArgs.h"
#include "game/quest_system/managers/QuestManager.h"

namespace Modules::Game::QuestSystem::UI::Popups::ChapterComplete {

void ChapterCompletePopup::Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args)
{
    PopupBehaviour::Init(args);
    // The cast gives null for missing arguments and for arguments of another type, and the chapter
    // is then null too.
    const auto* chapterArgs = dynamic_cast<const DataObjects::ChapterCompletePopupArgs*>(args.get());
    questChapterDefinition = chapterArgs ? chapterArgs->questChapterDefinition : nullptr;
}

void ChapterCompletePopup::OnStart()
{
    PopupBehaviour::OnStart();
    questManager = GetScene().FindFirst<Managers::QuestManager>();
    if (Framework::UI::Utilities::ImageFadeComponent* glow = flare.Get())
        glow->StartFade(0.0f, 1.0f, 2.0f);
}

void ChapterCompletePopup::OnUpdate()
{
    if (!Engine::Input::WasPointerPressedThisFrame() || didFinish)
        return;
    if (Managers::QuestManager* manager = questManager.Get()) {
        // Set only once a manager is found, so a press without one can be repeated, and set before
        // FinishChapter, so the flag already stands during that call.
        didFinish = true;
        manager->FinishChapter();
        Hide();
    }
}

void ChapterCompletePopup::Reflect(Engine::TypeBuilder<ChapterCompletePopup>& type)
{
    type.Base<PopupBehaviour>().Field("flare", &ChapterCompletePopup::flare);
}

} // namespace Modules::Game::QuestSystem::UI::Popups::ChapterComplete
