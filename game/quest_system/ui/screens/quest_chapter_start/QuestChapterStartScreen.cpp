/*
 * OnCreate finds the localization manager and Init stores the chapter from the arguments; Show
 * then fills the card from both. The work is done in Show, so each showing reflects the chapter
 * stored last. Image and labels are handled separately, and a missing one does not hold back the
 * others.
 */
#include "game/quest_system/ui/screens/quest_chapter_start/QuestChapterStartScreen.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/ui/screens/quest_chapter_start/QuestChapterStartScreenArgs.h"

namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterStart {

void QuestChapterStartScreen::Init(std::shared_ptr<Framework::UI::Screens::ScreenArgs> args)
{
    ScreenBehaviour::Init(args);
    const auto* chapterArgs = dynamic_cast<const QuestChapterStartScreenArgs*>(args.get());
    // Null for arguments of another type or none, which makes Show leave picture and texts
    // untouched.
    questChapterDefinition = chapterArgs ? chapterArgs->questChapterDefinition : nullptr;
}

void QuestChapterStartScreen::OnCreate()
{
    localizationManager = GetScene().FindFirst<Framework::Localization::LocalizationManager>();
}

void QuestChapterStartScreen::Show()
{
    ScreenBehaviour::Show();
    const DataObjects::QuestChapterDefinition* chapter = questChapterDefinition;
    if (!chapter)
        return;
    // The picture needs no localization, so it is set even when the manager was not found. A
    // chapter without a thumbnail keeps the picture already there, which on a reused screen may be
    // the previous chapter's.
    if (Engine::Image* image = thumbnail.Get(); image && !chapter->thumbnail.empty())
        image->SetSprite(chapter->thumbnail);
    if (const auto* localization = localizationManager.Get()) {
        if (Engine::Label* label = textTitle.Get())
            label->SetText(localization->GetLoca(chapter->title));
        // Title and subtitle are localization keys, turned into display text here rather than in
        // Init, which may run before the manager is known.
        if (Engine::Label* label = textName.Get())
            label->SetText(localization->GetLoca(chapter->subTitle));
    }
}

void QuestChapterStartScreen::Reflect(Engine::TypeBuilder<QuestChapterStartScreen>& type)
{
    type.Base<ScreenBehaviour>()
        .Field("thumbnail", &QuestChapterStartScreen::thumbnail)
        .Field("textTitle", &QuestChapterStartScreen::textTitle)
        .Field("textName", &QuestChapterStartScreen::textName);
}

} // namespace Modules::Game::QuestSystem::UI::Screens::QuestChapterStart
