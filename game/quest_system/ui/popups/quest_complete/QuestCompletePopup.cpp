/*
 * Init takes the finished quest from the popup's arguments, OnStart looks up the managers, fills
 * in the line and picture and starts both the glow and the bar routine, and OnUpdate waits for the
 * press that finishes the quest. The bar routine and the press run independently of each other. An
 * absent quest, manager, label or image skips just the parts that need it.
 */
#include "game/quest_system/ui/popups/quest_complete/QuestCompletePopup.h"

#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/screens/ScreenManager.h"
#include "framework/ui/utilities/ImageFadeComponent.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestCompletePopupArgs.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/managers/QuestManager.h"

#include <algorithm>
#include <cmath>

namespace Modules::Game::QuestSystem::UI::Popups::QuestComplete {
namespace {

constexpr float Tick = 0.05f;        // seconds between two steps of the bar
constexpr float Closeness = 0.001f;  // the bar counts as arrived this close to its target
constexpr float SlowestRate = 0.01f; // progress per second, so an empty chapter still ends

} // namespace

void QuestCompletePopup::Init(std::shared_ptr<::Framework::UI::Popups::PopupArgs> args)
{
    PopupBehaviour::Init(args);
    const auto* questArgs = dynamic_cast<const DataObjects::QuestCompletePopupArgs*>(args.get());
    // Arguments of another type, or none, make the cast give null. The popup then keeps its
    // authored line, picture and bar, yet a press still calls FinishQuest.
    questDefinition = questArgs ? questArgs->questDefinition : nullptr;
}

void QuestCompletePopup::OnStart()
{
    PopupBehaviour::OnStart();
    Engine::Scene& scene = GetScene();
    localizationManager = scene.FindFirst<Framework::Localization::LocalizationManager>();
    questManager = scene.FindFirst<Managers::QuestManager>();
    screenManager = scene.FindFirst<Framework::UI::Screens::ScreenManager>();
    if (Engine::Label* label = slug.Get(); label && questDefinition && localizationManager)
        label->SetText(localizationManager->GetLoca(questDefinition->slug));
    if (Framework::UI::Utilities::ImageFadeComponent* glow = flare.Get())
        glow->StartFade(0.0f, 1.0f, 2.0f);
    // An empty sprite name is skipped, since setting it would clear the authored picture.
    if (Engine::Image* image = thumbnail.Get(); image && questDefinition && !questDefinition->thumbnail.empty())
        image->SetSprite(questDefinition->thumbnail);
    StartRoutine(RunProgress());
}

Engine::Routine QuestCompletePopup::RunProgress()
{
    if (!progressBar || !progressLabel || !questDefinition || !questManager)
        co_return;
    // Without a current chapter both stay 0, so a bar authored above empty drops to 0% on the
    // first pass and the routine ends on the second.
    float progressStart = 0.0f;
    float progressEnd = 0.0f;
    if (const DataObjects::QuestChapterDefinition* chapter = questManager->GetCurrentChapter())
        questManager->GetChapterProgress(chapter->chapterId, progressStart, progressEnd);
    float progress = progressStart;
    // From 0.25 to 0.5 with a duration of 2, the rate is 0.5 / 2 = 0.25 per second, or 0.0125 per
    // tick: 20 ticks, about one second. The inner max keeps a duration of 0 from dividing by zero.
    const float rate = std::max(progressEnd / std::max(duration, 0.001f), SlowestRate);
    while (true) {
        // Fetched again on each pass, because the bar or label may have gone during the wait.
        Framework::UI::Widgets::ProgressBar::ProgressBar* bar = progressBar.Get();
        Engine::Label* label = progressLabel.Get();
        // The first test looks at the bar as authored: a bar that already shows the target is left
        // as it is, label and all.
        if (!bar || !label || std::fabs(bar->progress - progressEnd) <= Closeness)
            co_return;
        // The upper bound makes the last step land exactly on the target, which lets the test
        // above end the loop.
        progress = std::clamp(progress + rate * Tick, 0.0f, progressEnd);
        bar->progress = progress;
        label->SetText(std::to_string(static_cast<int>(std::lround(progress * 100.0f))) + "%");
        co_await Engine::WaitSeconds{ Tick };
    }
}

void QuestCompletePopup::OnUpdate()
{
    if (!Engine::Input::WasPointerPressedThisFrame() || didComplete)
        return;
    // Without a quest manager the press is dropped and didComplete stays false, so a later press
    // can still finish the quest. The flag is set before FinishQuest, so nothing that call sets
    // off can finish the quest twice.
    if (Managers::QuestManager* manager = questManager.Get()) {
        didComplete = true;
        manager->FinishQuest();
        Hide();
    }
}

void QuestCompletePopup::Reflect(Engine::TypeBuilder<QuestCompletePopup>& type)
{
    type.Base<PopupBehaviour>()
        .Field("duration", &QuestCompletePopup::duration)
        .Field("flare", &QuestCompletePopup::flare)
        .Field("thumbnail", &QuestCompletePopup::thumbnail)
        .Field("slug", &QuestCompletePopup::slug)
        .Field("progressBar", &QuestCompletePopup::progressBar)
        .Field("progressLabel", &QuestCompletePopup::progressLabel);
}

} // namespace Modules::Game::QuestSystem::UI::Popups::QuestComplete
