/*
 * Runs the quest step handlers that change the world against the full game scene, one at a time,
 * and checks when each one reports itself finished and what it leaves on the map. A test builds a
 * step definition, hands it to Run, which puts the handler on a fresh scene object, and then
 * advances frames until the effect should show. Results are read from the scene, the decoration
 * journal and the captured log. Some handlers finish while their effect is still going on, as
 * walks and camera glides do; others hold the quest until an animation, a bubble or the player's
 * confirmation is over.
 */
#include "support/ReturningPlayer.h"
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Prefab.h"
#include "engine/scene/Scene.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/widgets/BaseButton.h"
#include "game/character/components/CharacterBubbleComponent.h"
#include "game/character/components/CharacterComponent.h"
#include "game/character/managers/CharacterManager.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/decoration/ui/popups/deco_choose_option/DecoChooseOptionPopup.h"
#include "game/quest_system/data_objects/steps/QuestStepBubble.h"
#include "game/quest_system/data_objects/steps/QuestStepChooseOption.h"
#include "game/quest_system/data_objects/steps/QuestStepMoveCamera.h"
#include "game/quest_system/data_objects/steps/QuestStepMoveCharacter.h"
#include "game/quest_system/data_objects/steps/QuestStepPlaceObject.h"
#include "game/quest_system/data_objects/steps/QuestStepRemoveObject.h"
#include "game/quest_system/data_objects/steps/QuestStepReplaceVariant.h"
#include "game/quest_system/handlers/QuestStepBubbleHandler.h"
#include "game/quest_system/handlers/QuestStepChooseOptionHandler.h"
#include "game/quest_system/handlers/QuestStepMoveCameraHandler.h"
#include "game/quest_system/handlers/QuestStepMoveCharacterHandler.h"
#include "game/quest_system/handlers/QuestStepPlaceObjectHandler.h"
#include "game/quest_system/handlers/QuestStepRemoveObjectHandler.h"
#include "game/quest_system/handlers/QuestStepReplaceVariantHandler.h"
#include "game/world_map/camera/WorldMapCameraQuest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

namespace {

using namespace Modules::Game::QuestSystem::DataObjects::Steps;
using namespace Modules::Game::QuestSystem::Handlers;
using Modules::Game::DecorationSystem::Components::DecorationAsset;
using Modules::Game::DecorationSystem::Manager::DecorationManager;

// The build has to define LB_SOURCE_DIR as a string. The prefab and scene paths used in the tests
// are relative to this folder.
const std::filesystem::path ContentRoot = std::filesystem::path(LB_SOURCE_DIR) / "content";

// The real game on the village map (a returning player at home), where each test runs one step's
// handler by itself, as the quest manager would: created, given its step, then watched.
class QuestStepWorldHandlersTest : public Testing::RuntimeFixture {
protected:
    // The order of the setup matters. The content library and audio are ready, and the returning
    // player's save is in the store, before the scene is instantiated, so whatever the scene reads
    // while it is created is already there.
    QuestStepWorldHandlersTest() : content(ContentRoot)
    {
        Engine::ContentLibrary::SetCurrent(&content);
        Engine::Audio::Initialize(Engine::AudioOptions{ false });
        Testing::SetReturningPlayer(GetStore());
        GetScene().InstantiateRoots(*content.Load<Engine::Prefab>("scenes/game.scene.json"));
        Step(2);
        GetScene().FindFirst<Modules::Framework::GameModes::GameModeManager>()->SwitchTo("main");
        Step(2);
        // Looked up after the switch to the main mode and the frames that follow it. The scene
        // owns the manager; the fixture just keeps its address.
        decorations = GetScene().FindFirst<DecorationManager>();
        // Drops the messages of the start-up, so that a test which counts warnings or errors sees
        // those of its own steps.
        log.Clear();
    }
    // The body of a destructor runs before the members are destroyed, so the global pointer is
    // cleared while content still exists. Without this, the base fixture would be torn down with
    // the library pointing at a dead object.
    ~QuestStepWorldHandlersTest() override
    {
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::Audio::Shutdown();
    }

    // Starts a handler the way a test needs it: the definition is set after the component is added
    // but before the next frame, so the first frame that a test runs finds it in place. The
    // returned reference is good for as long as the scene keeps the object. Inside this template
    // Step is the definition's type and hides the fixture's method that advances frames.
    template <class Handler, class Step>
    Handler& Run(const std::shared_ptr<Step>& step)
    {
        steps.push_back(step);
        Handler& handler = GetScene().CreateObject("QuestStepHandler").AddComponent<Handler>();
        handler.questStepDefinition = step.get();
        return handler;
    }

    // The definition starts with its default values, so a test sets just the fields it is about.
    // It stays writable here and becomes const once Run stores it.
    template <class Step>
    static std::shared_ptr<Step> Make()
    {
        return std::make_shared<Step>();
    }

    // Null stands for two cases, no object of that name and an object without a DecorationAsset,
    // so tests assert on the result before they use it.
    DecorationAsset* Decoration(const char* name)
    {
        Engine::SceneObject* object = GetScene().FindObjectByName(name);
        return object ? object->FindComponent<DecorationAsset>() : nullptr;
    }

    // The pointer leads into the journal's own container and may not outlive the next entry. That
    // is why the tests call this again for each check instead of keeping the result.
    const Modules::Game::DecorationSystem::DataObjects::DecorationJournalItem* LastJournalItem() const
    {
        return decorations->journal.items.empty() ? nullptr : &decorations->journal.items.back();
    }

    // Searches the root objects only, and the last match wins. The scene must have a root of this
    // name, because the result is used without a check. The object is switched on before its
    // component is handed out, so that the camera can run in the frames that follow.
    Modules::Game::WorldMap::Camera::WorldMapCameraQuest* QuestCamera()
    {
        Engine::SceneObject* camera = nullptr;
        for (Engine::SceneObject* root : GetScene().GetRoots())
            if (root->GetName() == "QuestCamera")
                camera = root;
        camera->SetActive(true);
        return camera->FindComponent<Modules::Game::WorldMap::Camera::WorldMapCameraQuest>();
    }

    Engine::ContentLibrary content;
    DecorationManager* decorations = nullptr;
    // Shares ownership of each definition for the rest of the test, since a handler receives a
    // plain address and would not keep its step alive.
    std::vector<std::shared_ptr<const QuestStepDefinition>> steps;
};

TEST_F(QuestStepWorldHandlersTest, TheCameraJumpsInItsStartFrameOrGlidesOnAfterTheStepIsDone)
{
    auto* camera = QuestCamera();
    // Gives the camera that was just switched on one frame of its own before a handler asks it to
    // move.
    Step();
    const glm::vec2 well(GetScene().FindObjectByName("Well")->GetTransform().GetPosition());
    const glm::vec2 bench(GetScene().FindObjectByName("Bench")->GetTransform().GetPosition());

    auto jump = Make<QuestStepMoveCamera>();
    jump->targetId = "Well";
    jump->teleport = true;
    auto& jumped = Run<QuestStepMoveCameraHandler>(jump);
    Step();
    EXPECT_TRUE(jumped.IsFinished());
    // With teleport set, a single frame is enough to put the camera within a thousandth of a unit
    // of its target.
    EXPECT_LT(glm::distance(camera->GetPosition(), well), 1e-3f);

    auto glide = Make<QuestStepMoveCamera>();
    glide->targetId = "Bench";
    auto& glided = Run<QuestStepMoveCameraHandler>(glide);
    Step();
    // Finished after one frame although the camera is still more than 0.1 away: the handler starts
    // the glide and does not wait for it, so the next step can overlap with it.
    EXPECT_TRUE(glided.IsFinished());
    EXPECT_GT(glm::distance(camera->GetPosition(), bench), 0.1f) << "still on its way";
    // Taken one frame into the glide. A smaller zoom value means a closer view, so the value has
    // to be lower once the glide has ended.
    const float sizeAtStart = camera->GetZoom();
    StepSeconds(4);
    EXPECT_LT(glm::distance(camera->GetPosition(), bench), 0.05f);
    EXPECT_LT(camera->GetZoom(), sizeAtStart) << "zoomed in towards its closest view";

    // A target that is not on the map: nothing moves, and the story goes on.
    auto missing = Make<QuestStepMoveCamera>();
    missing->targetId = "NoSuchThing";
    auto& skipped = Run<QuestStepMoveCameraHandler>(missing);
    // Read before the first frame of the new handler. The tolerance below is 0.05 and not a
    // thousandth, because the glide to the bench was only shown to be that close to its end and
    // may still be settling.
    const glm::vec2 before = camera->GetPosition();
    Step();
    EXPECT_TRUE(skipped.IsFinished());
    EXPECT_LT(glm::distance(camera->GetPosition(), before), 0.05f);
}

TEST_F(QuestStepWorldHandlersTest, ACharacterWalksOnAfterItsStepAndABubbleStaysOrIsWaitedFor)
{
    auto* tobin = GetScene().FindFirst<Modules::Game::Character::Managers::CharacterManager>()->FindById("tobin");
    ASSERT_NE(tobin, nullptr);
    auto walk = Make<QuestStepMoveCharacter>();
    walk->characterId = "tobin";
    walk->targetId = "bench";
    auto& walking = Run<QuestStepMoveCharacterHandler>(walk);
    // Run only creates the handler, so Tobin has not moved yet and this is the point from which
    // his walk is measured.
    const glm::vec2 start(tobin->GetTransform().GetPosition());
    Step();
    EXPECT_TRUE(walking.IsFinished()) << "the next step starts while Tobin walks";

    // Waiting is not asked for here, so the step is over after one frame even though the bubble
    // has a duration of two seconds.
    auto quick = Make<QuestStepBubble>();
    quick->characterId = "tobin";
    quick->locaKey = "c1_intro_bubble";
    quick->duration = 2.0f;
    auto& said = Run<QuestStepBubbleHandler>(quick);
    Step();
    EXPECT_TRUE(said.IsFinished());
    ASSERT_TRUE(tobin->bubble);
    EXPECT_TRUE(tobin->bubble->GetSceneObject().IsActiveInHierarchy()) << "the bubble stays up";
    // One second is inside the bubble's two. Tobin has to cover more than 0.3 units from his start
    // in this time, which shows that speaking does not stop the walk begun by the earlier step.
    StepSeconds(1);
    EXPECT_GT(glm::distance(glm::vec2(tobin->GetTransform().GetPosition()), start), 0.3f) << "walking on";

    // Nobody can show this bubble, yet the step still waits out its duration of 1.0: after 0.9
    // seconds it is not finished, after 0.9 + 0.2 = 1.1 it is.
    auto waiting = Make<QuestStepBubble>();
    waiting->characterId = "nobody";
    waiting->locaKey = "c1_intro_bubble";
    waiting->duration = 1.0f;
    waiting->waitUntilBubbleDisappears = true;
    auto& waited = Run<QuestStepBubbleHandler>(waiting);
    StepSeconds(0.9);
    EXPECT_FALSE(waited.IsFinished()) << "a missing speaker keeps the story's rhythm";
    StepSeconds(0.2);
    EXPECT_TRUE(waited.IsFinished());

    // The character exists but the target does not. The step must end in its first frame, or the
    // quest would wait for a walk that cannot arrive.
    auto lost = Make<QuestStepMoveCharacter>();
    lost->characterId = "tobin";
    lost->targetId = "nowhere";
    auto& skipped = Run<QuestStepMoveCharacterHandler>(lost);
    Step();
    EXPECT_TRUE(skipped.IsFinished());
}

TEST_F(QuestStepWorldHandlersTest, APlacedDecorationIsJournaledWithItsClampedLookAndFoundByItsName)
{
    auto place = Make<QuestStepPlaceObject>();
    place->targetId = "Waypoint_courtyard";
    place->objectPrefab = content.Load<Engine::Prefab>("decorations/templates/FlowerBed.prefab.json");
    place->objectName = "NewFlowers";
    place->decorationId = "courtyard_flowers";
    place->variantId = 7; // the bed has two looks
    auto& placing = Run<QuestStepPlaceObjectHandler>(place);
    Step();
    DecorationAsset* placed = Decoration("NewFlowers");
    ASSERT_NE(placed, nullptr);
    // Two looks have the indices 0 and 1, so the requested 7 becomes 1. The asset, the active
    // variant object and the journal entry must agree on the clamped value, not on the requested
    // one.
    EXPECT_EQ(placed->GetVariantId(), 1);
    EXPECT_TRUE(placed->decorationVariants[1]->GetSceneObject().IsActiveSelf());
    // The entry is there after the first frame, while the drop-in animation still plays, so the
    // journal does not depend on the animation reaching its end.
    ASSERT_NE(LastJournalItem(), nullptr);
    EXPECT_EQ(LastJournalItem()->decorationId, "courtyard_flowers");
    EXPECT_EQ(LastJournalItem()->variantId, 1);
    const glm::vec2 spot(GetScene().FindObjectByName("Waypoint_courtyard")->GetTransform().GetPosition());
    // The asset already reports the waypoint as its position during the drop-in.
    EXPECT_LT(glm::distance(placed->GetPosition(), spot), 1e-3f);
    EXPECT_FALSE(placing.IsFinished()) << "the flowers are still dropping in";
    StepSeconds(2);
    EXPECT_TRUE(placing.IsFinished());

    // A later step finds the clone by the name the step gave it.
    auto remove = Make<QuestStepRemoveObject>();
    remove->targetId = "NewFlowers";
    auto& removing = Run<QuestStepRemoveObjectHandler>(remove);
    Step();
    EXPECT_EQ(LastJournalItem()->decorationId, "courtyard_flowers");
    EXPECT_FALSE(removing.IsFinished()) << "rising away";
    // The object goes only when the rising animation is over, and the handler finishes with it.
    // After that its name can no longer be found.
    StepSeconds(3);
    EXPECT_TRUE(removing.IsFinished());
    EXPECT_EQ(GetScene().FindObjectByName("NewFlowers"), nullptr);
}

TEST_F(QuestStepWorldHandlersTest, RemovingWhatIsNoDecorationDestroysItAtOnceWithoutAJournalEntry)
{
    const size_t journaled = decorations->journal.items.size();
    auto remove = Make<QuestStepRemoveObject>();
    remove->targetId = "Tree1";
    auto& removing = Run<QuestStepRemoveObjectHandler>(remove);
    // Two frames, so that the destruction has taken effect before the tree is looked up by name.
    // No animation is waited for, unlike with a decoration.
    Step(2);
    EXPECT_TRUE(removing.IsFinished());
    EXPECT_EQ(GetScene().FindObjectByName("Tree1"), nullptr);
    EXPECT_EQ(decorations->journal.items.size(), journaled);

    // Something that is not there counts as removed: the step finishes in one frame.
    auto missing = Make<QuestStepRemoveObject>();
    missing->targetId = "NoSuchThing";
    auto& skipped = Run<QuestStepRemoveObjectHandler>(missing);
    Step();
    EXPECT_TRUE(skipped.IsFinished());
}

TEST_F(QuestStepWorldHandlersTest, ReplacingWithTheShownLookStillAnimatesAndJournals)
{
    DecorationAsset* well = Decoration("Well");
    ASSERT_NE(well, nullptr);
    auto replace = Make<QuestStepReplaceVariant>();
    replace->targetId = "Well";
    // Asks for the look that is already shown. The handler must not take a short cut here: the
    // entry is written in the first frame and the animation runs as for a real change.
    replace->targetVariantId = well->GetVariantId();
    auto& replacing = Run<QuestStepReplaceVariantHandler>(replace);
    Step();
    ASSERT_NE(LastJournalItem(), nullptr);
    EXPECT_EQ(LastJournalItem()->decorationId, "courtyard_well");
    EXPECT_FALSE(replacing.IsFinished()) << "the change animation plays";
    StepSeconds(2);
    EXPECT_TRUE(replacing.IsFinished());
}

// Content mistakes: the warning names the mistake, an error says the step is skipped, and the story
// goes on instead of standing still for good.
TEST_F(QuestStepWorldHandlersTest, StepsWithMissingTargetsWarnAndAreSkipped)
{
    // One content mistake with the warning it must cause. The handler is created by calling run
    // inside the loop, not while the table is built; otherwise all of them would start in the
    // first frame and their messages could not be told apart.
    struct Case {
        const char* warning;
        std::function<QuestStepHandler&()> run;
    };
    // The returned function captures the step by value and so keeps it alive until the loop calls
    // it. The return type is spelled out so that handlers of different classes fit into one table
    // as QuestStepHandler.
    auto replace = [this](const char* target, int variant) {
        auto step = Make<QuestStepReplaceVariant>();
        step->targetId = target;
        step->targetVariantId = variant;
        return std::function<QuestStepHandler&()>([this, step]() -> QuestStepHandler& { return Run<QuestStepReplaceVariantHandler>(step); });
    };
    auto place = [this](const char* target, const char* prefab) {
        auto step = Make<QuestStepPlaceObject>();
        step->targetId = target;
        // A null path leaves objectPrefab unset, which is the mistake that case is about.
        if (prefab)
            step->objectPrefab = content.Load<Engine::Prefab>(prefab);
        step->objectName = "Placed";
        return std::function<QuestStepHandler&()>([this, step]() -> QuestStepHandler& { return Run<QuestStepPlaceObjectHandler>(step); });
    };
    auto choose = [this](const char* target) {
        auto step = Make<QuestStepChooseOption>();
        step->targetName = target;
        return std::function<QuestStepHandler&()>([this, step]() -> QuestStepHandler& { return Run<QuestStepChooseOptionHandler>(step); });
    };
    // Each kind of step fails at a different check. For the replacements these are no such object,
    // an object that is no decoration (Tree2), a look outside the range (5 on the well), and a
    // look that exists but may not be selected (0 on the lantern post). Mira's prefab loads but
    // has no DecorationAsset.
    const std::vector<Case> cases = {
        { "Target not found: Nothing", replace("Nothing", 0) },
        { "Target missing DecoAsset component: Tree2", replace("Tree2", 0) },
        { "Target _variantId is invalid DecoAsset component: Well _variantId: 5", replace("Well", 5) },
        { "Target _variantId is not selectable DecoAsset component: LanternPost _variantId: 0", replace("LanternPost", 0) },
        { "Object Prefab is null: Waypoint_bench", place("Waypoint_bench", nullptr) },
        { "Object Prefab has not DecorationAsset: Mira", place("Waypoint_bench", "characters/Mira.prefab.json") },
        { "Spawn point not found: Nowhere", place("Nowhere", "decorations/templates/Bench.prefab.json") },
        { "Target not found: Nothing", choose("Nothing") },
        { "Target missing DecoAsset component: Tree3", choose("Tree3") },
    };
    for (const Case& entry : cases) {
        log.Clear();
        // Measured anew for each case, because a skipped step must leave the journal as long as it
        // was.
        const size_t journaled = decorations->journal.items.size();
        QuestStepHandler& handler = entry.run();
        Step();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, entry.warning)) << entry.warning;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "The quest step is skipped: "), 1) << entry.warning;
        EXPECT_TRUE(handler.IsFinished()) << entry.warning;
        EXPECT_EQ(decorations->journal.items.size(), journaled) << entry.warning;
    }
    // All placing cases use this one name, so a single lookup shows that none left an object
    // behind, not even the one whose prefab could be loaded.
    EXPECT_EQ(GetScene().FindObjectByName("Placed"), nullptr);
}

TEST_F(QuestStepWorldHandlersTest, ChoosingALookWaitsForTheConfirmationWithoutACancel)
{
    auto choose = Make<QuestStepChooseOption>();
    choose->targetName = "Bench";
    auto& choosing = Run<QuestStepChooseOptionHandler>(choose);
    // Leaves the popup time to open before it is searched for.
    StepSeconds(1);
    auto* popup = GetScene().FindFirst<Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption::DecoChooseOptionPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->buttonCancel);
    // The story needs an answer, so the quest's version of the popup hides its cancel button.
    EXPECT_FALSE(popup->buttonCancel->GetSceneObject().IsActiveSelf());
    // Select only changes the pick. The handler must go on waiting until Submit confirms it, and
    // then finishes in the next frame with look 2 in the journal.
    popup->Select(2);
    StepSeconds(1);
    EXPECT_FALSE(choosing.IsFinished()) << "picking a look is not the choice";
    popup->Submit();
    Step();
    EXPECT_TRUE(choosing.IsFinished());
    ASSERT_NE(LastJournalItem(), nullptr);
    EXPECT_EQ(LastJournalItem()->decorationId, "courtyard_bench");
    EXPECT_EQ(LastJournalItem()->variantId, 2);
    // The step is done before the popup has closed; the popup is gone only after some more time.
    StepSeconds(1);
    EXPECT_FALSE(GetScene().FindFirst<::Framework::UI::Popups::PopupManager>()->IsVisible("deco_choose_option"));
}

// A second choice straight after a confirmed one (only an instant step between them) finds the first
// popup still sliding out; it must wait for it instead of being refused and stalling the quest.
TEST_F(QuestStepWorldHandlersTest, AChoiceRightAfterAnotherWaitsForThePreviousPopupToClose)
{
    using ChoosePopup = Modules::Game::DecorationSystem::UI::Popups::DecoChooseOption::DecoChooseOptionPopup;
    auto first = Make<QuestStepChooseOption>();
    first->targetName = "Bench";
    auto& firstChoice = Run<QuestStepChooseOptionHandler>(first);
    StepSeconds(1);
    ChoosePopup* popup = GetScene().FindFirst<ChoosePopup>();
    ASSERT_NE(popup, nullptr);
    popup->Submit();
    // Just one frame passes after the confirmation, so the first popup is still on its way out
    // when the second handler starts.
    Step();
    ASSERT_TRUE(firstChoice.IsFinished());

    // Hides the fixture's log inside this test, so that the count below covers only what is logged
    // from the second choice on.
    Engine::LogCapture log;
    auto second = Make<QuestStepChooseOption>();
    second->targetName = "Bench";
    auto& secondChoice = Run<QuestStepChooseOptionHandler>(second);
    // Long enough for the old popup to leave and the new one to open.
    StepSeconds(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Allow multiple popups == false"), 0);
    // The first confirmation must not count for the second choice, which waits for its own.
    EXPECT_FALSE(secondChoice.IsFinished());
    // Searched for again, because the pointer from before belongs to the popup that was closing.
    popup = GetScene().FindFirst<ChoosePopup>();
    ASSERT_NE(popup, nullptr) << "the second choice's popup never opened";
    popup->Submit();
    Step();
    EXPECT_TRUE(secondChoice.IsFinished());
}

} // namespace
