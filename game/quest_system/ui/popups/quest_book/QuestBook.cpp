// The quest book: the popup, its two pages and the quest items of the right page.
#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "framework/ui/widgets/SubmitButton.h"
#include "game/GameTextKeys.h"
#include "game/modes/quest/QuestGameModeArgs.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/quest_system/managers/QuestStateManager.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPage.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPageItem.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPopup.h"
#include "game/quest_system/ui/popups/quest_book/QuestChapterPage.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Modules::Game::QuestSystem::UI::Popups::QuestBook {

using Framework::Localization::LocalizationManager;
using Managers::QuestManager;

namespace {

// The run ends once the bar is within one percentage point of its target.
constexpr float ProgressTolerance = 0.01f;
// Takes over for shares below 0.02, since 0.02 / 2.0 is exactly this rate; without it a tiny share
// would crawl ever more slowly.
constexpr float ProgressMinRate = 0.01f;   // per second
constexpr float ProgressRunSeconds = 2.0f; // from empty to the chapter's share
// Serves both as the wait between two steps and as the time each step accounts for, so changing it
// alters the smoothness of the run and not its planned length.
constexpr float ProgressTickSeconds = 0.05f;

// A clone of the page's template as a child of `parent`, at its place and at full size.
Engine::SceneObject& PlaceClone(Engine::Scene& scene, const Engine::Prefab& prefab, Engine::SceneObject* parent)
{
    Engine::SceneObject& clone = scene.Instantiate(prefab, parent);
    clone.GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
    return clone;
}

void SetLabel(const Engine::Ref<Engine::Label>& label, const std::string& text)
{
    if (Engine::Label* target = label.Get())
        target->SetText(text);
}

// A picture the content leaves empty keeps the template's own.
void SetImage(const Engine::Ref<Engine::Image>& image, const std::string& sprite)
{
    if (Engine::Image* target = image.Get(); target && !sprite.empty())
        target->SetSprite(sprite);
}

} // namespace

// Section: the book

void QuestBookPopup::OnStart()
{
    PopupBehaviour::OnStart();
    localizationManager = GetScene().FindFirst<LocalizationManager>();
    questManager = GetScene().FindFirst<QuestManager>();
    const QuestManager* quests = questManager.Get();
    // Null when no chapter is both unlocked and incomplete; the left page is then left out, while
    // the right page is still built.
    questChapterDefinition = quests ? quests->GetCurrentChapter() : nullptr;
    if (questChapterDefinition && prefabPageChapter && !prefabPageChapter->roots.empty()) {
        // Without a wrapper the page becomes a direct child of the popup's own object.
        Engine::SceneObject& page = PlaceClone(GetScene(), *prefabPageChapter, wrapperLeft ? wrapperLeft.Get() : &GetSceneObject());
        page.GetTransform().SetLocalPosition({ 0.0f, 0.0f, 0.0f });
        // Has to be set before the page's OnStart, which reads the chapter to fill its texts and
        // to start the progress run.
        if (auto* chapterPage = page.FindComponent<QuestChapterPage>())
            chapterPage->questChapterDefinition = questChapterDefinition;
    }
    if (prefabPageItems && !prefabPageItems->roots.empty()) {
        Engine::SceneObject& page = PlaceClone(GetScene(), *prefabPageItems, wrapperRight ? wrapperRight.Get() : &GetSceneObject());
        page.GetTransform().SetLocalPosition({ 0.0f, 0.0f, 0.0f });
        if (auto* itemsPage = page.FindComponent<QuestBookPage>())
            itemsPage->questChapterDefinition = questChapterDefinition;
    }
}

void QuestBookPopup::Reflect(Engine::TypeBuilder<QuestBookPopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("wrapperLeft", &QuestBookPopup::wrapperLeft)
        .Field("wrapperRight", &QuestBookPopup::wrapperRight)
        .Field("prefabPageChapter", &QuestBookPopup::prefabPageChapter)
        .Field("prefabPageItems", &QuestBookPopup::prefabPageItems);
}

// Section: the chapter page

void QuestChapterPage::OnStart()
{
    localizationManager = GetScene().FindFirst<LocalizationManager>();
    questManager = GetScene().FindFirst<QuestManager>();
    const auto* chapter = questChapterDefinition;
    // Chapter and localization are both needed: if either is null, the picture as well as the
    // texts stay as the template has them.
    if (const LocalizationManager* loca = localizationManager.Get(); chapter && loca) {
        SetLabel(titleText, loca->GetLoca(chapter->title));
        SetLabel(slugText, loca->GetLoca(chapter->slug));
        SetImage(chapterImage, chapter->thumbnail);
        SetLabel(chapterTitleText, loca->GetLoca(chapter->subTitle));
    }
    // Started last because the routine reads questManager, which is assigned above.
    StartRoutine(RunProgress());
}

// Fills the bar from empty up to the chapter's share in small timed steps and writes the matching
// percentage beside it. It ends without touching either widget when a reference, the chapter or
// the quest manager is missing.
Engine::Routine QuestChapterPage::RunProgress()
{
    const QuestManager* quests = questManager.Get();
    if (!progressBar || !progressText || !questChapterDefinition || !quests)
        co_return;
    float progressStart = 0.0f;
    float target = 0.0f;
    // The run begins at zero, so only the end share is used from here on.
    quests->GetChapterProgress(questChapterDefinition->chapterId, progressStart, target);
    // A share of 0.5 gives a rate of 0.25 per second, which is 0.0125 per tick and about 40 ticks,
    // or two seconds. Larger and smaller shares take the same time until the minimum rate applies.
    const float rate = std::max(target / ProgressRunSeconds, ProgressMinRate);
    float progress = 0.0f;
    for (;;) {
        // Both references are resolved anew on each pass, because a widget may be gone after the
        // wait; the routine then ends.
        auto* bar = progressBar.Get();
        auto* label = progressText.Get();
        // Compares the bar's own value, so a bar that already stands within the tolerance ends the
        // run before its first step.
        if (!bar || !label || std::fabs(bar->progress - target) <= ProgressTolerance)
            co_return;
        // The clamp keeps the last step from carrying the bar past the chapter's share.
        progress = std::clamp(progress + rate * ProgressTickSeconds, 0.0f, target);
        bar->progress = progress;
        // Rounds to whole percent: the first step towards a share of 0.5 is 0.0125 and shows as
        // 1%.
        label->SetText(std::to_string(std::lround(progress * 100.0f)) + "%");
        co_await Engine::WaitSeconds{ ProgressTickSeconds };
    }
}

void QuestChapterPage::Reflect(Engine::TypeBuilder<QuestChapterPage>& type)
{
    type.Field("chapterImage", &QuestChapterPage::chapterImage)
        .Field("titleText", &QuestChapterPage::titleText)
        .Field("slugText", &QuestChapterPage::slugText)
        .Field("chapterTitleText", &QuestChapterPage::chapterTitleText)
        .Field("progressBar", &QuestChapterPage::progressBar)
        .Field("progressText", &QuestChapterPage::progressText);
}

// Section: the quest list

void QuestBookPage::OnStart()
{
    localizationManager = GetScene().FindFirst<LocalizationManager>();
    questManager = GetScene().FindFirst<QuestManager>();
    questStateManager = GetScene().FindFirst<Managers::QuestStateManager>();
    if (const LocalizationManager* loca = localizationManager.Get()) {
        SetLabel(titleText, loca->GetLoca(GameTextKeys::QuestBookPageTitle));
        SetLabel(emptyText, loca->GetLoca(GameTextKeys::QuestBookPageEmpty));
    }
    // Counts the items placed; it decides both where separators go and whether the empty note
    // shows.
    int listed = 0;
    // Without a quest manager or a usable item template the list stays empty, and the empty note
    // is shown as if no quest were open.
    if (const QuestManager* quests = questManager.Get(); quests && pageItemPrefab && !pageItemPrefab->roots.empty()) {
        Engine::SceneObject* parent = container ? container.Get() : &GetSceneObject();
        for (const DataObjects::QuestDefinition* quest : quests->FindNextQuests(NumQuests, false)) {
            // A separator goes before each item except the first, so three quests get two
            // separators and none trails at the end.
            if (listed > 0 && separatorPrefab && !separatorPrefab->roots.empty())
                PlaceClone(GetScene(), *separatorPrefab, parent);
            Engine::SceneObject& item = PlaceClone(GetScene(), *pageItemPrefab, parent);
            // Scripts and tests find each quest's button by the quest's id.
            item.SetName("QuestItem_" + quest->questId);
            // Has to be set before the item's OnStart, which returns at once when it has no quest.
            if (auto* pageItem = item.FindComponent<QuestBookPageItem>())
                pageItem->questDefinition = quest;
            ++listed;
        }
    }
    // Set in both cases, so the note's authored active state does not matter.
    if (Engine::Label* note = emptyText.Get())
        note->GetSceneObject().SetActive(listed == 0);
}

void QuestBookPage::Reflect(Engine::TypeBuilder<QuestBookPage>& type)
{
    type.Field("titleText", &QuestBookPage::titleText)
        .Field("emptyText", &QuestBookPage::emptyText)
        .Field("container", &QuestBookPage::container)
        .Field("separatorPrefab", &QuestBookPage::separatorPrefab)
        .Field("pageItemPrefab", &QuestBookPage::pageItemPrefab);
}

// Section: one quest

void QuestBookPageItem::OnCreate()
{
    // The managers are looked up at creation, so OnStart already has localization for the title
    // and can test for the currency manager before it writes the price.
    currencyManager = GetScene().FindFirst<Framework::Currency::Managers::CurrencyManager>();
    localzationManager = GetScene().FindFirst<LocalizationManager>();
    popupManager = GetScene().FindFirst<::Framework::UI::Popups::PopupManager>();
    gameModeManager = GetScene().FindFirst<Framework::GameModes::GameModeManager>();
}

void QuestBookPageItem::OnStart()
{
    const DataObjects::QuestDefinition* quest = questDefinition;
    // An item without a quest keeps the template's texts and pictures, and OnClick ignores its
    // presses.
    if (!quest)
        return;
    if (const LocalizationManager* loca = localzationManager.Get())
        SetLabel(title, loca->GetLoca(quest->title));
    SetImage(slot, quest->slot);
    SetImage(thumbnail, quest->thumbnail);
    // The button shows the price only when there is a currency manager to pay with; otherwise it
    // keeps its own text.
    if (auto* priceButton = button.Get(); priceButton && currencyManager)
        priceButton->SetText(std::to_string(quest->costs.amount));
}

// Checks that the player can pay, closes the popups and switches to the quest mode with the
// quest's id. Nothing is charged here: the price is taken by QuestManager::StartQuest, which does
// not check the balance, so the check in this method has to come first.
void QuestBookPageItem::OnClick()
{
    const DataObjects::QuestDefinition* quest = questDefinition;
    auto* currency = currencyManager.Get();
    auto* popups = popupManager.Get();
    if (!quest || !currency || !popups)
        return;
    // Once started, the price is already paid: a second press must neither start the quest again
    // nor ask for dream points the player just spent on it.
    if (didClick)
        return;
    // Tested before didClick is set, so a player who is short of points can press again once there
    // are enough.
    if (!currency->HasAmount(quest->costs)) {
        popups->Show("insufficient_dreampoints");
        return;
    }
    // Set before the popups are hidden and the mode is switched, so a further press on this item
    // returns early from here on.
    didClick = true;
    popups->HideAll();
    // The book does not start the quest itself; the id travels to the new mode in its arguments.
    if (auto* modes = gameModeManager.Get())
        modes->SwitchTo("quest", std::make_shared<Modes::Quest::QuestGameModeArgs>(quest->questId));
}

void QuestBookPageItem::Reflect(Engine::TypeBuilder<QuestBookPageItem>& type)
{
    // OnClick is registered along with the fields so that it can be reached through reflection;
    // questDefinition is left out because QuestBookPage assigns it for each clone.
    type.Field("slot", &QuestBookPageItem::slot)
        .Field("thumbnail", &QuestBookPageItem::thumbnail)
        .Field("button", &QuestBookPageItem::button)
        .Field("title", &QuestBookPageItem::title)
        .Method("OnClick", &QuestBookPageItem::OnClick);
}

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestBook
