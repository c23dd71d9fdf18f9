/*
 * Plays the whole story through the game's own screens with no person at the controls, by stepping
 * frames and sending pointer presses, drags and releases through the host. Run loops over Think,
 * which looks at the scenes afresh, makes one decision for the current mode and reports Finished,
 * Acted or Waiting. The handlers find objects by type or name, turn them into screen points with
 * PointOf and press them with Tap or Drag. They share waitingFor, the text printed when a run
 * fails, and stats, the counters that also feed ProgressMark. Run watches that mark to tell a slow
 * game from a stuck one.
 */
#include "app/AutoPlayer.h"

#include "app/GameScriptHost.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/ui/popups/PopupBehaviour.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/legal/PopupLegal.h"
#include "framework/ui/widgets/CheckButton.h"
#include "framework/ui/widgets/SubmitButton.h"
#include "game/merge/MergeQuest.h"
#include "game/merge/MergeQuestSlot.h"
#include "game/merge/MergeTutorial.h"
#include "game/merge/Resource.h"
#include "game/merge/ResourceClass.h"
#include "game/merge/Supply.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/quest_system/data_objects/QuestChapterCollection.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/data_objects/QuestExecutionContext.h"
#include "game/quest_system/managers/QuestChapterStateManager.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/quest_system/managers/QuestStateManager.h"
#include "game/quest_system/ui/popups/quest_book/QuestBookPageItem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace Lanternbrook {
namespace {

using Modules::Game::Merge::MergeQuestSlot;
using Modules::Game::Merge::Resource;
using Modules::Game::Merge::Tile;
using Modules::Game::Merge::TileManager;

// How long the bot looks at the screen between two decisions, like a person's glance.
constexpr double GlanceSeconds = 0.25;
// Nothing moving for this long means the game is stuck (or the bot is).
constexpr double GiveUpSeconds = 30.0 * 60.0;
// A whole story never takes longer than this in game time; a safety net against a bot that keeps
// busy without getting anywhere.
constexpr double LongestStorySeconds = 8.0 * 60.0 * 60.0;
// The currency id that GetDreamPoints asks the CurrencyManager for; quest prices are compared with
// this amount.
constexpr int DreamPoints = 2;
// The buttons a player presses to go on in a popup, in the order a player would prefer them.
constexpr const char* Preferred[] = { "Collect", "CollectButton", "Claim", "Play", "StartButton", "Start",
                                      "ContinueButton", "Continue", "OkButton", "DreamButton", "QuestStartButton", "CloseButton" };

// Asks the scenes in the runtime's order and stops at the first match, so with several T the
// earliest scene wins. Null is an ordinary result while screens load, and most callers test for it
// and treat it as "not there yet".
template <class T>
T* FindInScenes(Engine::Runtime& runtime)
{
    for (const auto& scene : runtime.GetScenes())
        if (T* found = scene->FindFirst<T>())
            return found;
    return nullptr;
}

// Gathers plain pointers as of this moment. Stepping frames can destroy what they point to, so
// callers build the list again on each decision rather than keep one.
template <class T>
std::vector<T*> FindAllInScenes(Engine::Runtime& runtime)
{
    std::vector<T*> all;
    for (const auto& scene : runtime.GetScenes())
        for (T* found : scene->FindAll<T>())
            all.push_back(found);
    return all;
}

// Pairs an item with the tile it lay on when the list was made. The index is a copy and does not
// follow the item if it moves later.
struct BoardItem {
    Resource* item;
    int tile;
};

// Items that lie still and may be picked up.
std::vector<BoardItem> SettledItems(Engine::Runtime& runtime)
{
    // All four tests matter: a shadowed item cannot be lifted, and one that is still moving is not
    // yet at rest on the tile its index names, so a drag from that tile would miss it.
    std::vector<BoardItem> items;
    for (Resource* item : FindAllInScenes<Resource>(runtime))
        if (item->IsActiveAndEnabled() && !item->isShadowed && item->isActive && item->IsSettled())
            items.push_back({ item, item->holderTileIndex });
    return items;
}

bool IsUsable(const Engine::Button& button)
{
    // An active button can still be greyed out, and tapping it would spend a turn for nothing, so
    // both conditions are needed.
    return button.IsActiveAndEnabled() && button.IsInteractable();
}

} // namespace

// The seed feeds random, which PlayPopups draws on when it picks among the deco slots.
AutoPlayer::AutoPlayer(Engine::Runtime& runtime, GameScriptHost& host, unsigned seed, bool isVerbose)
    : runtime(runtime), host(host), random(seed), isVerbose(isVerbose)
{
}

// Returns 0 when the story is complete and 1 when the bot is stuck or the game asks to quit first,
// so the result can serve as a process exit code. Limits are measured in game time; the steady
// clock is used just for the real-time figure at the end.
int AutoPlayer::Run()
{
    const auto started = std::chrono::steady_clock::now();
    // The bot's own lines are what a run says; the game's warnings stay out of them unless asked
    // for with --verbose, errors always show.
    struct QuietLog {
        // The flag is kept so that the destructor undoes only what the constructor did. As a local
        // object it restores the log on each way out of Run, including the early return when
        // stuck.
        bool isQuiet;
        Engine::Subscription sink;
        explicit QuietLog(bool quiet) : isQuiet(quiet)
        {
            if (!isQuiet)
                return;
            Engine::Log::SetStderrEnabled(false);
            // With stderr output switched off, this sink is what still lets errors through. The
            // message is a string_view, which need not end in a zero byte, so its length is passed
            // along to printf.
            sink = Engine::Log::AddSink([](Engine::LogLevel level, std::string_view message) {
                if (level == Engine::LogLevel::Error)
                    std::fprintf(stderr, "[error] %.*s\n", static_cast<int>(message.size()), message.data());
            });
        }
        ~QuietLog()
        {
            if (!isQuiet)
                return;
            // The sink goes before stderr output comes back, so no error can be printed by both.
            sink.Reset();
            Engine::Log::SetStderrEnabled(true);
        }
    } quietLog(!isVerbose);
    // Gives the scenes two frames to run before the first decision looks at them.
    host.StepFrames(2);
    // Starts as failure: if the loop ends because a quit was requested, nothing sets it to 0 and
    // the run reports 1.
    int exitCode = 1;
    while (!host.IsQuitRequested()) {
        const Outcome outcome = Think();
        // Read after Think, because most decisions step frames themselves and the clock has moved
        // on by the time they return.
        const double now = Engine::Time::GameTime();
        if (outcome == Outcome::Finished) {
            exitCode = 0;
            break;
        }
        // Any difference counts as progress, also a smaller value: buying a quest lowers the dream
        // points, and that is a step forward too.
        const int mark = ProgressMark();
        if (mark != lastProgressMark) {
            lastProgressMark = mark;
            lastProgressAt = now;
        }
        // A handler that returns Waiting leaves the passing of time to this branch, one second at
        // a go. Without it the game clock would stand still, nothing could recharge and the stuck
        // check below could never fire.
        if (outcome == Outcome::Waiting) {
            Wait(GlanceSeconds * 4);
            stats.waitingSeconds += GlanceSeconds * 4;
            waitingStretch += GlanceSeconds * 4;
            stats.longestWaitSeconds = std::max(stats.longestWaitSeconds, waitingStretch);
        } else {
            // An action ends the current stretch, so longestWaitSeconds holds the longest unbroken
            // run of Waiting outcomes, while waitingSeconds adds up all of them.
            waitingStretch = 0.0;
        }
        // The first limit runs from the last change of the mark: with progress last seen at 100 s,
        // the bot gives up once the clock passes 1900 s. The second compares the game clock
        // itself, whatever progress was made.
        if (now - lastProgressAt > GiveUpSeconds || now > LongestStorySeconds) {
            std::printf("autoplay: stuck after %.0f simulated minutes: waiting for %s\n", now / 60.0, DescribeWaiting().c_str());
            std::fflush(stdout);
            return 1;
        }
    }
    // Filled in once the loop has ended by completion or by a quit; the stuck exit returns earlier
    // and reports through DescribeWaiting instead.
    stats.simulatedSeconds = Engine::Time::GameTime();
    stats.chapters = CountCompleteChapters();
    stats.quests = CountCompleteQuests();
    if (exitCode != 0) {
        std::printf("autoplay: the game quit before the story was complete: waiting for %s\n", DescribeWaiting().c_str());
        return 1;
    }
    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("autoplay: story complete: %d chapters, %d quests, %d merges, %d orders, %.0f simulated minutes, %.0f minutes waiting\n",
                stats.chapters, stats.quests, stats.merges, stats.orders, stats.simulatedSeconds / 60.0,
                stats.waitingSeconds / 60.0);
    // Real time goes to stderr, which leaves the stdout result line without any wall-clock figure.
    std::fprintf(stderr, "autoplay: %.1f s of real time, the longest wait with nothing to do %.1f minutes\n", realSeconds,
                 stats.longestWaitSeconds / 60.0);
    std::fflush(stdout);
    return 0;
}

// The order of the checks is the order in which things cover each other: the consent gate, then
// the board's guide, then popups, then the screen beneath. Each handler that acts ends the pass,
// so the next decision starts from what the screen shows afterwards.
AutoPlayer::Outcome AutoPlayer::Think()
{
    // A complete story does not end the run while a popup is still up; the passes below tap it
    // away first.
    if (IsStoryComplete() && !FindInScenes<Framework::UI::Popups::PopupManager>(runtime)->IsAnyPopupVisible())
        return Outcome::Finished;
    const std::string mode = host.GetActiveModeId();
    // Comes before the popup handling because the gate needs its box ticked before its button, an
    // order PlayPopups knows nothing about.
    if (mode == "legal")
        return PlayConsent();
    if (PlayTutorial() == Outcome::Acted)
        return Outcome::Acted;
    if (PlayPopups() == Outcome::Acted)
        return Outcome::Acted;
    if (mode == "login")
        return PlayTitle();
    // mapSince restarts on each change between the modes that reach this point, and PlayMap
    // measures its three seconds of patience from it. The gate and the title return earlier and
    // leave lastMode as it was.
    if (mode != lastMode) {
        lastMode = mode;
        mapSince = Engine::Time::GameTime();
    }
    if (mode == "main")
        return PlayMap();
    if (mode == "merge")
        return PlayBoard();
    if (mode == "quest")
        return PlayQuest();
    // Reports Acted although nothing was pressed, so time spent in loading does not count towards
    // stats.waitingSeconds.
    waitingFor = "the game to show a screen (mode \"" + mode + "\")";
    Wait(GlanceSeconds);
    return Outcome::Acted; // loading and fades pass by themselves
}

AutoPlayer::Outcome AutoPlayer::PlayTutorial()
{
    // The guided first visits: a dark cover lets presses through only its hole, so the bot does what
    // the text asks, where the hole is.
    auto* tutorial = FindInScenes<Modules::Game::Merge::MergeTutorial>(runtime);
    // This is the one way to get Waiting from here. Once the hole is up, each path below returns
    // Acted, so Think cannot go on to press things that the cover would block.
    if (!tutorial || !FindActive("TutorialHole"))
        return Outcome::Waiting;
    waitingFor = "the board's guide to show the next thing to do";
    // Tried before the hole itself, since this hint wants a tap and not the move that the hole
    // points at.
    if (Engine::SceneObject* hint = FindActive("TapToContinueLabel")) {
        if (auto point = PointOf(*hint)) {
            Tap(*point);
            Wait(GlanceSeconds * 2);
            return Outcome::Acted;
        }
    }
    // While the hole travels, its centre and rectangle are not where they will come to rest, so a
    // press aimed now could land on the cover.
    if (tutorial->IsHoleMoving()) {
        Wait(GlanceSeconds);
        return Outcome::Acted;
    }
    using Spot = Modules::Game::Merge::MergeTutorial::HoleSpot;
    switch (tutorial->GetHoleSpot()) {
    case Spot::OrderSlot:
    case Spot::HomeButton:
    case Spot::SupplyButton:
        // Pressing the middle of the hole reaches the control underneath, whichever of the three
        // it is, so their names are not needed here.
        if (TapObject("TutorialHole")) {
            Wait(GlanceSeconds * 2);
            return Outcome::Acted;
        }
        break;
    case Spot::FirstMerge:
    case Spot::ShadowedItem:
    case Spot::WideOpen: {
        // Merge takes the rectangle as a limit and uses just pairs whose tiles both lie in it. A
        // ready order is delivered first, and that check does not look at the hole.
        const Engine::Rect hole = tutorial->GetHoleRect();
        if (DeliverOrder() || Merge(&hole))
            return Outcome::Acted;
        break;
    }
    case Spot::None:
        break;
    }
    // The text is still being written, or a popup of the board is up.
    if (PlayPopups() == Outcome::Acted)
        return Outcome::Acted;
    Wait(GlanceSeconds);
    return Outcome::Acted;
}

AutoPlayer::Outcome AutoPlayer::PlayPopups()
{
    // The choose-option popup: a look the bot likes, then the choice.
    // Its slots are named after their look: "DecoSlot0", "DecoSlot1", ...
    std::vector<Engine::SceneObject*> slots;
    // Looks through the buttons of all scenes, not just the top popup. The rfind call with
    // position 0 is a prefix test: "DecoSlot0" passes, "MyDecoSlot0" does not.
    for (const auto& scene : runtime.GetScenes())
        for (Engine::Button* button : scene->FindAll<Engine::Button>())
            if (button->GetSceneObject().GetName().rfind("DecoSlot", 0) == 0 && IsUsable(*button))
                slots.push_back(&button->GetSceneObject());
    // Both a submit button and at least one usable slot are required, which also keeps the random
    // index off an empty list. If the submit button is gone after the pick, control falls through
    // to the ordinary popup handling.
    if (FindActive("SubmitButton") && !slots.empty()) {
        if (auto point = PointOf(*slots[static_cast<size_t>(random.Range(0, static_cast<int>(slots.size())))]))
            Tap(*point);
        Wait(GlanceSeconds);
        // Found again: frames have passed, and what was on the screen may be gone.
        Engine::SceneObject* submit = FindActive("SubmitButton");
        if (auto point = submit ? PointOf(*submit) : std::nullopt) {
            Tap(*point);
            Wait(GlanceSeconds);
            return Outcome::Acted;
        }
    }

    auto* popups = FindInScenes<Framework::UI::Popups::PopupManager>(runtime);
    if (!popups || !popups->IsAnyPopupVisible())
        return Outcome::Waiting;
    Framework::UI::Popups::PopupBehaviour* top = popups->FindTopPopup();
    // Returning Waiting here lets Think carry on to PlayMap; tapping the book as a common popup
    // would hit its CloseButton and shut it before a quest is bought.
    if (!top || top->GetSceneObject().GetName() == "QuestBook")
        return Outcome::Waiting; // the map reads the quest book itself
    waitingFor = "the popup \"" + top->GetSceneObject().GetName() + "\" to take a tap";
    // A walk over the popup's tree that drops an inactive object together with all its children.
    // emplace keeps the first button found under a name, and because the stack takes the last
    // child first, of two siblings with the same name the later one is kept.
    std::map<std::string, Engine::SceneObject*> buttons;
    std::vector<Engine::SceneObject*> stack{ &top->GetSceneObject() };
    while (!stack.empty()) {
        Engine::SceneObject* object = stack.back();
        stack.pop_back();
        if (!object->IsActiveInHierarchy())
            continue;
        if (auto* button = object->FindComponent<Engine::Button>(); button && IsUsable(*button))
            buttons.emplace(object->GetName(), object);
        for (Engine::SceneObject* child : object->GetChildren())
            stack.push_back(child);
    }
    // The variable's presence is what counts; any value switches the trace on, even an empty one.
    if (std::getenv("LB_AUTOPLAY_TRACE")) {
        std::string names;
        for (const auto& entry : buttons)
            names += " " + entry.first;
        std::fprintf(stderr, "popup %s at %d s, buttons:%s\n", top->GetSceneObject().GetName().c_str(),
                     static_cast<int>(Engine::Time::GameTime()), names.c_str());
    }
    // The list decides, not the layout: a popup with both "Claim" and "CloseButton" gets "Claim",
    // so a reward is taken before the popup is closed. A button without a screen point is passed
    // over for the next name.
    for (const char* name : Preferred) {
        auto it = buttons.find(name);
        if (it == buttons.end())
            continue;
        if (auto point = PointOf(*it->second)) {
            Tap(*point);
            Wait(GlanceSeconds);
            return Outcome::Acted;
        }
    }
    // A popup without a button of its own takes a tap anywhere (a story line, "tap to continue").
    if (auto point = PointOf(top->GetSceneObject())) {
        Tap(*point);
        Wait(GlanceSeconds);
        return Outcome::Acted;
    }
    // The last resort when the popup has no screen point: a fixed spot, so that the pass still
    // presses something and time moves on.
    Tap({ 640.0f, 360.0f });
    Wait(GlanceSeconds);
    return Outcome::Acted;
}

// Takes two passes. The first finds the box unticked and taps it; the next reads IsChecked and
// goes for the confirm button. Reading the state each time means that a tap that missed is simply
// repeated. A missing check button is treated as unticked.
AutoPlayer::Outcome AutoPlayer::PlayConsent()
{
    waitingFor = "the consent gate to let the player in";
    auto* legal = FindInScenes<Framework::UI::Popups::Legal::PopupLegal>(runtime);
    if (!legal)
        return Outcome::Waiting;
    const auto* box = legal->checkButton.Get();
    if (box && box->IsChecked()) {
        if (!TapObject("ConfirmButton"))
            return Outcome::Waiting;
        Wait(1.0);
        return Outcome::Acted;
    }
    if (TapObject("ConsentBox")) {
        Wait(GlanceSeconds);
        return Outcome::Acted;
    }
    return Outcome::Waiting;
}

AutoPlayer::Outcome AutoPlayer::PlayTitle()
{
    waitingFor = "the title's Play button";
    // Until the button can be found, this returns Waiting and the pause in Run lets the title come
    // up.
    if (TapObject("PlayButton")) {
        Wait(1.0);
        return Outcome::Acted;
    }
    return Outcome::Waiting;
}

// Works in three stages: get the first chapter going, buy the cheapest open quest if the points
// suffice, and otherwise go to the board to earn more.
AutoPlayer::Outcome AutoPlayer::PlayMap()
{
    auto* chapterStates = FindInScenes<Modules::Game::QuestSystem::Managers::QuestChapterStateManager>(runtime);
    if (chapterStates && !IsStoryStarted()) {
        waitingFor = "the first chapter to begin";
        // The map begins the story by itself once it has a way to; until then the bot opens it the
        // way the game's own scripts do.
        if (!FindActive("QuestBookButton") && Engine::Time::GameTime() - mapSince > 3.0 && host.EnterQuestMode("")) {
            Wait(GlanceSeconds * 2);
            return Outcome::Acted;
        }
        Wait(GlanceSeconds);
        return Outcome::Acted;
    }
    // The id and the price come from two separate scans, which agree because both use the same
    // filter and keep the lowest cost, and no frame is stepped between them.
    const std::string questId = CheapestOpenQuest();
    const int price = CheapestOpenQuestPrice();
    // Having exactly the price is enough: 3 points buy a quest that costs 3. The test for an empty
    // id comes first, so the price of -1 that means "none open" is never taken as affordable.
    if (!questId.empty() && GetDreamPoints() >= price) {
        waitingFor = "the quest book to offer \"" + questId + "\" for " + std::to_string(price) + " dream points";
        if (FindActive("QuestBook")) {
            for (auto* item : FindAllInScenes<Modules::Game::QuestSystem::UI::Popups::QuestBook::QuestBookPageItem>(runtime)) {
                Engine::SceneObject* start = item->button ? &item->button->GetSceneObject() : nullptr;
                // The match is by quest id and not by position on the page, and the start button
                // must be showing; an entry for the right quest with a hidden button is skipped.
                if (!item->questDefinition || item->questDefinition->questId != questId || !start || !start->IsActiveInHierarchy())
                    continue;
                if (auto point = PointOf(*start)) {
                    Tap(*point);
                    Wait(GlanceSeconds * 2);
                    return Outcome::Acted;
                }
            }
            // The book shows another page: close it and look again.
            if (TapObject("CloseButton")) {
                Wait(GlanceSeconds * 2);
                return Outcome::Acted;
            }
            return Outcome::Waiting;
        }
        // Opening the book and choosing the quest are separate passes. The next Think finds
        // "QuestBook" active and takes the branch above.
        if (TapObject("QuestBookButton")) {
            Wait(GlanceSeconds * 2);
            return Outcome::Acted;
        }
        // A map without its quest book yet: the quest is bought the way the game's scripts buy it.
        if (host.EnterQuestMode(questId)) {
            Wait(GlanceSeconds * 2);
            return Outcome::Acted;
        }
        return Outcome::Waiting;
    }
    if (questId.empty())
        waitingFor = "a quest to open: every unlocked quest is complete, yet the story is not";
    // Reached when no quest is open or the points fall short. The longer wait keeps the next
    // decision from being made in the middle of the change of screens.
    if (TapObject("DreamBoardButton")) {
        Wait(2.5); // the loading screen
        return Outcome::Acted;
    }
    return Outcome::Waiting;
}

// Presses nothing and returns Waiting, which makes Run step the frames the quest needs to play on.
AutoPlayer::Outcome AutoPlayer::PlayQuest()
{
    // Dialogues, fades and camera glides play by themselves or take a tap, which the popups handle.
    waitingFor = "the quest to play its next step";
    if (auto* quests = FindInScenes<Modules::Game::QuestSystem::Managers::QuestManager>(runtime))
        if (const auto* context = quests->GetContext(); context && context->questDefinition)
            waitingFor = "quest \"" + context->questDefinition->questId + "\" to finish its step " +
                         std::to_string(context->stepId + 1) + " of " + std::to_string(context->questDefinition->NumSteps());
    return Outcome::Waiting;
}

AutoPlayer::Outcome AutoPlayer::PlayBoard()
{
    // The mode can already be "merge" before its screen exists, and no move is tried until it
    // does.
    if (!FindActive("MergeScreen")) {
        waitingFor = "the dream board to open";
        Wait(GlanceSeconds);
        return Outcome::Acted;
    }
    // Checked before any move: once a quest is affordable, more work on the board brings the story
    // no further.
    if (GoHomeWhenRich())
        return Outcome::Acted;
    // Read before the moves, since each of them steps frames. The || chain stops at the first one
    // that acts, so a pass makes one move at most, and throwing an item away is left for when
    // delivering, merging and both sources of new items have nothing to do.
    const bool hasQuestToBuy = !CheapestOpenQuest().empty();
    if (DeliverOrder() || Merge() || UseGenerator() || UseSupply() || ThrowAway()) {
        // Board moves without a quest to buy do not change ProgressMark, so the stuck report
        // should name the missing quest and not the last move.
        if (!hasQuestToBuy && IsStoryStarted())
            waitingFor = "a quest to open: every unlocked quest is complete, yet the story is not";
        return Outcome::Acted;
    }
    waitingFor = "a generator, the supply or an order to recharge on the dream board";
    if (std::getenv("LB_AUTOPLAY_TRACE")) {
        std::string line = "waiting at " + std::to_string(static_cast<int>(Engine::Time::GameTime())) + " s; orders:";
        for (MergeQuestSlot* slot : FindAllInScenes<MergeQuestSlot>(runtime))
            if (slot->HasGoals())
                line += " " + slot->GetRequiredItemData().resourceClass->name + std::to_string(slot->GetRequiredItemData().level) +
                        "x" + std::to_string(slot->GetCurrentGoal().requiredAmount);
        line += "; board:";
        // Sources show their hold and life after the level, so two items held with a life of five
        // read "(2/5)".
        for (const BoardItem& entry : SettledItems(runtime))
            line += " " + entry.item->resourceClass->name.substr(0, 3) + std::to_string(entry.item->level) +
                    (entry.item->IsSource() ? "(" + std::to_string(entry.item->GetResourcesInHold()) + "/" + std::to_string(entry.item->sourceLifeTime) + ")" : "");
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    return Outcome::Waiting;
}

bool AutoPlayer::GoHomeWhenRich()
{
    const int price = CheapestOpenQuestPrice();
    // -1 means that no quest is open, and the bot then stays on the board.
    if (price < 0 || GetDreamPoints() < price)
        return false;
    waitingFor = "the board's Home button";
    if (!TapObject("Home"))
        return false;
    Wait(1.0);
    return true;
}

// Taps the first slot whose goal is met and stops there. True says that a tap was made, also when
// the order did not go through, because frames have passed and the caller has to look again.
bool AutoPlayer::DeliverOrder()
{
    for (MergeQuestSlot* slot : FindAllInScenes<MergeQuestSlot>(runtime)) {
        if (!slot->IsActiveAndEnabled() || !slot->isGoalAchieved)
            continue;
        // Read before the tap to have something to compare with. The order counts as delivered if
        // the slot moved to another level or its goal is no longer met; otherwise stats.orders
        // stays as it is.
        const int before = slot->currentSlotLevel;
        if (auto point = PointOf(slot->GetSceneObject())) {
            Tap(*point);
            Wait(GlanceSeconds * 2);
            if (slot->currentSlotLevel != before || !slot->isGoalAchieved)
                ++stats.orders;
            return true;
        }
    }
    return false;
}

// Scores each pair of settled items and drags one onto the other for the best score. A null
// rectangle means the whole board. Returns false only if no drag was made; a drag that the board
// refuses still returns true.
bool AutoPlayer::Merge(const Engine::Rect* within)
{
    TileManager* tiles = FindInScenes<TileManager>(runtime);
    if (!tiles)
        return false;
    // What the orders ask for: merges towards them come first.
    std::vector<std::pair<const Modules::Game::Merge::ResourceClass*, int>> wanted;
    for (MergeQuestSlot* slot : FindAllInScenes<MergeQuestSlot>(runtime))
        if (slot->IsActiveAndEnabled() && slot->HasGoals()) {
            const auto data = slot->GetRequiredItemData();
            wanted.emplace_back(data.resourceClass, data.level);
        }
    std::vector<BoardItem> items = SettledItems(runtime);
    // Shadowed items cannot be picked up, but an equal item dropped on one wakes it.
    std::vector<BoardItem> shadowed;
    for (Resource* item : FindAllInScenes<Resource>(runtime))
        if (item->IsActiveAndEnabled() && item->isShadowed && item->isActive && item->IsSettled())
            shadowed.push_back({ item, item->holderTileIndex });
    // A tile that cannot be found counts as outside, but just when there is a limit; without one
    // nothing is looked up.
    auto isInside = [&](int tileIndex) {
        if (!within)
            return true;
        const Tile* tile = tiles->FindTile(tileIndex);
        return tile && within->Contains(glm::vec2(tile->GetSceneObject().GetTransform().GetPosition()));
    };
    const BoardItem* bestFrom = nullptr;
    const BoardItem* bestTo = nullptr;
    // The comparison below is strict, so a pair that scores 0 or less is left alone even if it is
    // the only one. That is how items an order asks for stay unmerged. Among equal scores the
    // first pair found wins.
    int bestScore = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size(); ++j) {
            Resource& a = *items[i].item;
            Resource& b = *items[j].item;
            if (!a.IsMergeable(b) || !isInside(items[i].tile) || !isInside(items[j].tile) ||
                IsRefused(items[i].tile, items[j].tile))
                continue;
            // Keep an item an order asks for; merge towards what an order wants; small things first.
            int score = 100 - a.level;
            for (const auto& [resourceClass, level] : wanted) {
                if (resourceClass == a.resourceClass && a.level == level)
                    score -= 200;
                else if (resourceClass == a.resourceClass && a.level < level)
                    score += 50;
            }
            if (a.IsSource())
                score -= 20;
            if (score > bestScore) {
                bestScore = score;
                bestFrom = &items[i];
                bestTo = &items[j];
            }
        }
    }
    // Compares class and level directly and ignores the orders, so even an item an order asks for
    // may be spent on waking its twin. The test against 1000 makes the first match stick.
    for (const BoardItem& target : shadowed)
        for (const BoardItem& source : items)
            if (source.item->resourceClass == target.item->resourceClass && source.item->level == target.item->level &&
                isInside(source.tile) && isInside(target.tile) && bestScore < 1000 && !IsRefused(source.tile, target.tile)) {
                bestScore = 1000; // waking an item frees a tile for good
                bestFrom = &source;
                bestTo = &target;
            }
    if (std::getenv("LB_AUTOPLAY_TRACE"))
        std::fprintf(stderr, "merge: %zu items, %zu shadowed, best %d, hole %s\n", items.size(), shadowed.size(), bestScore,
                     within ? (std::to_string(within->x) + "," + std::to_string(within->y) + " " + std::to_string(within->width) + "x" + std::to_string(within->height)).c_str() : "-");
    if (!bestFrom)
        return false;
    Tile* fromTile = tiles->FindTile(bestFrom->tile);
    Tile* toTile = tiles->FindTile(bestTo->tile);
    if (!fromTile || !toTile)
        return false;
    auto from = PointOf(fromTile->GetSceneObject());
    auto to = PointOf(toTile->GetSceneObject());
    if (!from || !to)
        return false;
    // Tells a merge from a refusal: the reference is empty after the drag if the lifted item is
    // gone, and still set if it survived. It is taken before the drag, while the item surely
    // exists.
    Engine::Ref<Resource> moved(bestFrom->item);
    const int fromIndex = bestFrom->tile;
    const int toIndex = bestTo->tile;
    Drag(*from, *to);
    Wait(GlanceSeconds * 2);
    if (!moved) {
        ++stats.merges;
    } else {
        // The board said no (the guide held the item back, or the drop missed): try something else.
        refusedMoves.push_back({ fromIndex, toIndex, Engine::Time::GameTime() + 60.0 });
    }
    return true;
}

// Taps one source that holds something. A full board stops it at once, because what comes out
// needs a free tile, and that leaves the turn to ThrowAway.
bool AutoPlayer::UseGenerator()
{
    TileManager* tiles = FindInScenes<TileManager>(runtime);
    if (!tiles || tiles->GetFreeTileIndexes().empty())
        return false;
    for (const BoardItem& entry : SettledItems(runtime)) {
        Resource& item = *entry.item;
        if (!item.IsSource() || item.GetResourcesInHold() <= 0)
            continue;
        Tile* tile = tiles->FindTile(entry.tile);
        if (auto point = tile ? PointOf(tile->GetSceneObject()) : std::nullopt) {
            Tap(*point);
            Wait(GlanceSeconds * 2);
            return true;
        }
    }
    return false;
}

// Follows the same rule as UseGenerator: without a free tile, or with empty storage, a tap would
// bring nothing onto the board.
bool AutoPlayer::UseSupply()
{
    TileManager* tiles = FindInScenes<TileManager>(runtime);
    auto* supply = FindInScenes<Modules::Game::Merge::Supply>(runtime);
    if (!tiles || !supply || tiles->GetFreeTileIndexes().empty() || supply->GetStorageCount() <= 0)
        return false;
    if (!TapObject("Supply"))
        return false;
    Wait(GlanceSeconds * 2);
    return true;
}

bool AutoPlayer::ThrowAway()
{
    // The trash can takes what can never help: items at their family's top that no order asks for,
    // and, when the board is full with no merge left, the smallest item no order wants.
    TileManager* tiles = FindInScenes<TileManager>(runtime);
    // The can comes up beside the board once an item is lifted; its spot on the screen is marked.
    Engine::SceneObject* trash = FindAnyObject("TrashCan");
    // trash was looked up with FindAnyObject because the can is not showing until an item is
    // lifted, and its place must be known before the drag begins.
    if (!tiles || !trash)
        return false;
    std::vector<std::pair<const Modules::Game::Merge::ResourceClass*, int>> wanted;
    for (MergeQuestSlot* slot : FindAllInScenes<MergeQuestSlot>(runtime))
        if (slot->IsActiveAndEnabled() && slot->HasGoals()) {
            const auto data = slot->GetRequiredItemData();
            wanted.emplace_back(data.resourceClass, data.level);
        }
    // An order protects its own level and all lower ones of the class, since those can still be
    // merged up to it. An order for level 5 keeps levels 1 to 5, while a level 6 item is free to
    // go.
    auto isWanted = [&](const Resource& item) {
        for (const auto& [resourceClass, level] : wanted)
            if (resourceClass == item.resourceClass && level >= item.level)
                return true;
        return false;
    };
    const bool isFull = tiles->GetFreeTileIndexes().empty();
    const std::vector<BoardItem> items = SettledItems(runtime);
    const BoardItem* victim = nullptr;
    for (const BoardItem& entry : items) {
        const Resource& item = *entry.item;
        // Sources are never thrown away, whatever their level, because they are what fills the
        // board again.
        if (item.IsSource() || isWanted(item))
            continue;
        const bool isTop = item.resourceClass && item.level >= item.resourceClass->GetTopLevel();
        // The first item at its family's top wins and is not replaced. Items below the top are
        // considered just on a full board, where the lowest level wins: levels 3, 1 and then a top
        // item give 3, then 1, then the top one.
        if (isTop && (!victim || victim->item->level < victim->item->resourceClass->GetTopLevel())) {
            victim = &entry;
        } else if (isFull && !isTop && (!victim || (victim->item->level < victim->item->resourceClass->GetTopLevel() && item.level < victim->item->level))) {
            victim = &entry;
        }
    }
    if (!victim)
        return false;
    const bool isVictimTop = victim->item->level >= victim->item->resourceClass->GetTopLevel();
    if (!isVictimTop && !isFull)
        return false;
    // The drag starts from the tile and not from the item, as in Merge; either end without a
    // screen point calls the move off.
    Tile* tile = tiles->FindTile(victim->tile);
    auto from = tile ? PointOf(tile->GetSceneObject()) : std::nullopt;
    auto to = PointOf(*trash);
    if (!from || !to)
        return false;
    if (std::getenv("LB_AUTOPLAY_TRACE"))
        std::fprintf(stderr, "trash %s%d from tile %d (%.0f,%.0f) to (%.0f,%.0f)\n", victim->item->resourceClass->name.c_str(),
                     victim->item->level, victim->tile, from->x, from->y, to->x, to->y);
    Drag(*from, *to);
    Wait(GlanceSeconds * 2);
    return true;
}

// Works in both directions: a refusal from tile 4 to tile 7 also bars 7 to 4, because Merge would
// otherwise offer the same pair the other way round. An entry stops counting when its time has
// passed.
bool AutoPlayer::IsRefused(int fromTile, int toTile) const
{
    const double now = Engine::Time::GameTime();
    for (const RefusedMove& move : refusedMoves)
        if (move.until > now && ((move.from == fromTile && move.to == toTile) || (move.from == toTile && move.to == fromTile)))
            return true;
    return false;
}

// Press and release fall in different frames, so the game sees the button held and then let go.
// The two frames after the release let it react before the caller looks again.
void AutoPlayer::Tap(glm::vec2 point)
{
    host.PointerDown(point);
    host.StepFrames(2);
    host.PointerUp(point);
    host.StepFrames(2);
}

// False means that nothing was pressed, because the object was not found or has no screen point.
// It does not ask whether the object is a button or can be used.
bool AutoPlayer::TapObject(const std::string& name)
{
    Engine::SceneObject* object = FindActive(name);
    if (!object)
        return false;
    auto point = PointOf(*object);
    if (!point)
        return false;
    Tap(*point);
    return true;
}

void AutoPlayer::Drag(glm::vec2 from, glm::vec2 to)
{
    // A finger rests on the item a moment, so the board lifts it, then slides to the target.
    host.PointerDown(from);
    // Letting go of this pause would turn the gesture into a quick swipe that starts before the
    // board has lifted the item.
    Wait(0.35);
    constexpr int Steps = 18;
    for (int i = 1; i <= Steps; ++i) {
        // The cast avoids integer division, which would give 0 for the first 17 steps. The last
        // step is 18 / 18, so the pointer is exactly on the target for a frame before the release.
        host.PointerMove(from + (to - from) * (static_cast<float>(i) / Steps));
        host.StepFrames(1);
    }
    host.PointerUp(to);
    host.StepFrames(2);
}

void AutoPlayer::Wait(double seconds)
{
    // Rounds to the nearest whole frame but never below one, so that each wait moves the game on.
    // With frames of 0.05 s, 0.25 s is 5 frames; 0.01 s would round to 0 and becomes 1.
    const int frames = std::max(1, static_cast<int>(seconds / host.GetFrameTime() + 0.5));
    host.StepFrames(frames);
}

// Interface objects go through their canvas and all others through the main camera. Nothing is
// returned when that canvas or camera is missing, and callers must then not press.
std::optional<glm::vec2> AutoPlayer::PointOf(Engine::SceneObject& object) const
{
    if (auto* rect = object.FindComponent<Engine::RectTransform>()) {
        const Engine::Canvas* canvas = Engine::Canvas::FindCanvasOf(object);
        if (!canvas)
            return std::nullopt;
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the
        // rectangle wherever its pivot is.
        const auto corners = rect->GetWorldCorners();
        return canvas->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    }
    const Engine::Camera* camera = Engine::Camera::FindMain();
    if (!camera)
        return std::nullopt;
    return glm::vec2(camera->WorldToScreen(object.GetTransform().GetPosition()));
}

// Returns the first answer in scene order. Callers take a result as "this is on the screen now"
// and null as "not yet".
Engine::SceneObject* AutoPlayer::FindActive(const std::string& name) const
{
    for (const auto& scene : runtime.GetScenes())
        if (Engine::SceneObject* object = scene->FindObjectByName(name))
            return object;
    return nullptr;
}

// Walks each scene's whole tree from the roots without looking at whether objects are active,
// which is what finds things that are still hidden. With repeated names, which one comes back
// depends on the order of the stack.
Engine::SceneObject* AutoPlayer::FindAnyObject(const std::string& name) const
{
    std::vector<Engine::SceneObject*> stack;
    for (const auto& scene : runtime.GetScenes())
        for (Engine::SceneObject* root : scene->GetRoots())
            stack.push_back(root);
    while (!stack.empty()) {
        Engine::SceneObject* object = stack.back();
        stack.pop_back();
        if (object->GetName() == name)
            return object;
        for (Engine::SceneObject* child : object->GetChildren())
            stack.push_back(child);
    }
    return nullptr;
}

// Joins waitingFor, set by the last handler that ran, with the current counters. The part about
// the guide is added just while its hole is up, the same condition under which PlayTutorial takes
// over.
std::string AutoPlayer::DescribeWaiting() const
{
    std::string guide;
    if (auto* tutorial = FindInScenes<Modules::Game::Merge::MergeTutorial>(runtime); tutorial && FindActive("TutorialHole"))
        guide = " at step " + std::to_string(tutorial->GetChapter()) + " of the board's guide (hole spot " +
                std::to_string(static_cast<int>(tutorial->GetHoleSpot())) + ")";
    return waitingFor + guide + " (mode \"" + const_cast<GameScriptHost&>(host).GetActiveModeId() + "\", " +
           std::to_string(GetDreamPoints()) + " dream points, " + std::to_string(CountCompleteQuests()) + " quests complete, " +
           std::to_string(stats.merges) + " merges, " + std::to_string(stats.orders) + " orders, " +
           std::to_string(static_cast<int>(stats.waitingSeconds / 60.0)) + " minutes waiting)";
}

// Changes whenever the player gets closer to the end: the guide and the gate passed, a quest
// unlocked or complete, and, while a quest is open to buy, every merge, order and dream point
// towards its price. Playing the board with nothing to buy is not progress.
int AutoPlayer::ProgressMark() const
{
    // The weights differ widely so that changes of different kinds do not easily cancel out: two
    // quests and one chapter give 200006 + 1000003 = 1200009, and spending a few dream points
    // cannot hide a finished quest.
    int mark = CountCompleteQuests() * 100003 + CountCompleteChapters() * 1000003;
    if (auto* states = FindInScenes<Modules::Game::QuestSystem::Managers::QuestStateManager>(runtime))
        for (const auto& state : states->questStateCollection)
            mark += state.unlocked ? 10007 : 0;
    if (auto* tutorial = FindInScenes<Modules::Game::Merge::MergeTutorial>(runtime))
        mark += tutorial->GetChapter() * 101;
    const std::string mode = const_cast<GameScriptHost&>(host).GetActiveModeId();
    // Adds a number drawn from the mode's name, so that getting from the gate to the title, and
    // past it, shows as a change although no quest or points exist yet.
    if (mode == "legal" || mode == "login")
        mark += static_cast<int>(std::hash<std::string>()(mode) % 997);
    // With a quest to buy, a merge adds 7 and an order 131. With none open these are left out, so
    // a bot that goes on merging to no purpose still runs into the 30-minute limit.
    if (!CheapestOpenQuest().empty() || mode == "quest")
        mark += GetDreamPoints() + stats.merges * 7 + stats.orders * 131 + (mode == "quest" ? 3 : 0);
    return mark;
}

int AutoPlayer::CountCompleteQuests() const
{
    auto* states = FindInScenes<Modules::Game::QuestSystem::Managers::QuestStateManager>(runtime);
    if (!states || !states->questChapterCollection)
        return 0;
    int count = 0;
    for (const auto& state : states->questStateCollection)
        if (state.complete) {
            // A finished quest counts only if the collection knows its id and calls it normal;
            // other entries are passed over.
            const auto* quest = states->questChapterCollection->FindQuestDefinition(state.questId);
            count += quest && quest->IsNormal() ? 1 : 0;
        }
    return count;
}

int AutoPlayer::CountCompleteChapters() const
{
    auto* states = FindInScenes<Modules::Game::QuestSystem::Managers::QuestChapterStateManager>(runtime);
    if (!states)
        return 0;
    int count = 0;
    for (const auto& state : states->questChapterStateCollection)
        count += state.complete ? 1 : 0;
    return count;
}

// One unlocked chapter is enough. Without the manager the answer is false.
bool AutoPlayer::IsStoryStarted() const
{
    auto* states = FindInScenes<Modules::Game::QuestSystem::Managers::QuestChapterStateManager>(runtime);
    return states && std::any_of(states->questChapterStateCollection.begin(), states->questChapterStateCollection.end(),
                                 [](const auto& state) { return state.unlocked; });
}

bool AutoPlayer::IsStoryComplete() const
{
    auto* states = FindInScenes<Modules::Game::QuestSystem::Managers::QuestChapterStateManager>(runtime);
    // Missing data or an empty collection is "not complete". Otherwise the loop below would find
    // nothing unfinished and the run would end with success before the story had loaded.
    if (!states || !states->questChapterCollection || states->questChapterCollection->Count() == 0)
        return false;
    for (const auto& chapter : *states->questChapterCollection)
        if (chapter && !states->IsChapterComplete(chapter->chapterId))
            return false;
    return true;
}

int AutoPlayer::GetDreamPoints() const
{
    auto* currencies = FindInScenes<Modules::Framework::Currency::Managers::CurrencyManager>(runtime);
    // Without the manager the answer is 0, so quests with a price simply look unaffordable until
    // it appears.
    return currencies ? currencies->GetAmount(DreamPoints) : 0;
}

// Picks the lowest cost among normal quests that are unlocked and not complete, and returns an
// empty id if there are none. Its filter must stay the same as in CheapestOpenQuestPrice, or
// PlayMap would weigh one quest's price and look for another.
std::string AutoPlayer::CheapestOpenQuest() const
{
    auto* states = FindInScenes<Modules::Game::QuestSystem::Managers::QuestStateManager>(runtime);
    if (!states || !states->questChapterCollection)
        return "";
    std::string cheapest;
    int price = 0;
    for (const auto& chapter : *states->questChapterCollection) {
        if (!chapter)
            continue;
        for (const auto& quest : *chapter) {
            if (!quest || !quest->IsNormal() || !states->IsQuestUnlocked(quest->questId) || states->IsQuestComplete(quest->questId))
                continue;
            // The empty id marks "none yet", so the starting price of 0 is never compared. Of
            // equal prices the first in chapter order stays: costs 5, 3, 3 give the second quest.
            if (cheapest.empty() || quest->costs.amount < price) {
                cheapest = quest->questId;
                price = quest->costs.amount;
            }
        }
    }
    return cheapest;
}

// The price of the cheapest quest the player may start now; -1 when none is open.
int AutoPlayer::CheapestOpenQuestPrice() const
{
    auto* states = FindInScenes<Modules::Game::QuestSystem::Managers::QuestStateManager>(runtime);
    if (!states || !states->questChapterCollection)
        return -1;
    int cheapest = -1;
    for (const auto& chapter : *states->questChapterCollection) {
        if (!chapter)
            continue;
        for (const auto& quest : *chapter) {
            if (!quest || !quest->IsNormal() || !states->IsQuestUnlocked(quest->questId) || states->IsQuestComplete(quest->questId))
                continue;
            // A negative value stands for "none yet", which lets a free quest with cost 0 be taken
            // and kept as the lowest.
            if (cheapest < 0 || quest->costs.amount < cheapest)
                cheapest = quest->costs.amount;
        }
    }
    return cheapest;
}

} // namespace Lanternbrook
