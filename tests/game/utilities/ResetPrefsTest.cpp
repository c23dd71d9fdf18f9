/*
 * Tests the developer keys that reset or replay parts of the game, using the real game content in
 * place of small test files. StartGame fills the store with a player's progress and then creates
 * the scene, so the managers load that progress. A test then sends a key through the input system
 * and looks at the store and the live managers alike, because a reset has to reach both. Further
 * tests cover the developer quests in the story data and the case where the developer keys are
 * switched off.
 */
#include "support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "game/decoration/components/DecorationAsset.h"
#include "game/decoration/components/DecorationComponent.h"
#include "game/decoration/components/DecorationDetail.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/merge/MergeGameManager.h"
#include "game/merge/Resource.h"
#include "game/merge/Tile.h"
#include "game/merge/TileManager.h"
#include "game/quest_system/data_objects/QuestChapterCollection.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/quest_system/managers/QuestStateManager.h"
#include "game/tutorial/managers/TutorialStateManager.h"
#include "game/utilities/ResetPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Modules::Framework::Currency::Managers::CurrencyManager;

// The flag has to be in the options before the runtime is constructed, so the fixture passes the
// result straight to its base class.
Engine::RuntimeOptions DeveloperOptions(bool isDeveloper)
{
    Engine::RuntimeOptions options;
    options.areDeveloperKeysEnabled = isDeveloper;
    return options;
}

// The game as it ships, with a player some way in: balances, a board, done hints, an answered consent.
class ResetPrefsTest : public Testing::RuntimeFixture {
protected:
    explicit ResetPrefsTest(bool isDeveloper = true)
        : RuntimeFixture(DeveloperOptions(isDeveloper)), gameContent(std::filesystem::path(LB_SOURCE_DIR) / "content")
    {
        // Makes the game's own content the current library, so that lookups through it find the
        // real files.
        Engine::ContentLibrary::SetCurrent(&gameContent);
        Engine::Input::Install(GetRuntime());
    }
    ~ResetPrefsTest() override
    {
        // The current library points at a member of this fixture, so it is unset before that
        // member is destroyed.
        Engine::ContentLibrary::SetCurrent(nullptr);
        Engine::Audio::Shutdown();
    }

    // The store is filled before the scene is created, because the managers read it as they start.
    // The balances of 500 and 7 differ from the default 100 and 20, so a test can tell loaded,
    // reset and credited amounts apart.
    void StartGame(const char* scene = "scenes/game.scene.json")
    {
        GetStore().SetInt("legal.tos", 1);
        GetStore().SetInt("legal.privacy", 1);
        GetStore().SetString("currency_state", R"({"items":[{"currencyId":1,"amount":500},{"currencyId":2,"amount":7}]})");
        GetStore().SetString("tutorialstates", R"({"items":[{"tutorialId":"first_quest","done":true}]})");
        GetStore().SetString("queststates", R"({"items":[{"questId":"q1","unlocked":true,"complete":true,"done":false}]})");
        GetStore().SetString("questchapterstates", R"({"items":[{"chapterId":"c1","unlocked":true,"complete":false,"done":false}]})");
        GetScene().InstantiateRoots(*gameContent.Load<Engine::Prefab>(scene));
        Step(2);
    }

    // The key is held for one frame and released in the next, so two frames have passed when this
    // returns.
    void Press(Engine::Key key)
    {
        Engine::Input::KeyDown(key);
        Step();
        Engine::Input::KeyUp(key);
        Step();
    }

    // Dereferences the search result unchecked, so a scene with a currency manager must exist, as
    // it does after StartGame.
    CurrencyManager& Currencies() { return *GetScene().FindFirst<CurrencyManager>(); }
    bool Has(const char* key) { return GetStore().HasKey(key); }

    // Opens the board, merges the starter pair, and goes back to the map.
    Modules::Game::Merge::MergeGameManager& PlayTheBoard()
    {
        auto* modes = GetScene().FindFirst<Modules::Framework::GameModes::GameModeManager>();
        modes->SwitchTo("merge");
        // Gives the switch to the board time to finish before the board is touched.
        StepSeconds(2.5);
        auto* board = Modules::Game::Merge::MergeGameManager::Instance;
        EXPECT_NE(board, nullptr);
        auto* tiles = board->GetTileManager();
        // Tile 24 holds an item in the starter layout. Emptying it and saving gives a board that
        // differs from a new one, so the tests read a filled tile 24 as proof of a reset.
        board->RemoveResource(tiles->FindTile(24)->GetResourceHeld(), true);
        board->Save();
        modes->SwitchTo("main");
        Step(2);
        return *board;
    }

    // Must outlive its use as the current library, which the destructor body ends.
    Engine::ContentLibrary gameContent;
};

TEST_F(ResetPrefsTest, EachKeyResetsWhatItNames)
{
    // One row per key: store keys that must be gone, store keys that must remain, and the balances
    // expected in the running game.
    struct Case {
        Engine::Key key;
        std::vector<const char*> deleted;
        std::vector<const char*> kept;
        int coins;
        int dreamPoints;
    };
    // From 500 and 7, key G adds 100 to each, giving 600 and 107, while Q leaves both alone. C and
    // A fall back to the starting amounts of 100 and 20. A also removes the legal answers, which
    // the others keep.
    const std::vector<Case> cases = {
        { Engine::Key::G, {}, { "currency_state", "queststates", "tutorialstates", "legal.tos" }, 600, 107 },
        { Engine::Key::Q, { "queststates", "questchapterstates" }, { "currency_state", "tutorialstates", "legal.tos" }, 500, 7 },
        { Engine::Key::C, { "currency_state" }, { "queststates", "tutorialstates", "legal.tos" }, 100, 20 },
        { Engine::Key::A, { "currency_state", "queststates", "questchapterstates", "tutorialstates", "legal.tos", "legal.privacy" }, {}, 100, 20 },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.key));
        // Each key gets a fresh game. The old scene is destroyed before the store is emptied, so
        // that nothing from the previous case is left when StartGame writes its values.
        GetScene().DestroyAll();
        Step();
        GetStore().DeleteAll();
        StartGame();
        // Confirms that the stored balance was loaded; without it the amounts after the key press
        // would prove nothing.
        ASSERT_EQ(Currencies().GetAmount(1), 500);
        Press(test.key);
        for (const char* key : test.deleted)
            EXPECT_FALSE(Has(key)) << key;
        for (const char* key : test.kept)
            EXPECT_TRUE(Has(key)) << key;
        EXPECT_EQ(Currencies().GetAmount(1), test.coins);
        EXPECT_EQ(Currencies().GetAmount(2), test.dreamPoints);
    }
}

TEST_F(ResetPrefsTest, KeyAForgetsTheHintsAndTheJournalAndStartsTheBoardAnew)
{
    StartGame();
    auto* hints = GetScene().FindFirst<Modules::Game::Tutorial::Managers::TutorialStateManager>();
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->IsTutorialDone("first_quest"));
    auto& board = PlayTheBoard();
    // Together with the done hint above and the journal entry below, this makes sure that there is
    // something to reset before the key is pressed.
    ASSERT_EQ(board.GetTileManager()->FindTile(24)->GetResourceHeld(), nullptr);
    auto* decorations = GetScene().FindFirst<Modules::Game::DecorationSystem::Manager::DecorationManager>();
    ASSERT_NE(decorations, nullptr);
    // An empty entry is enough, as only the number of entries is checked.
    decorations->journal.Add({});

    // The map is active at this point, so the board has to be renewed while it is not the mode on
    // screen.
    Press(Engine::Key::A);
    EXPECT_FALSE(hints->IsTutorialDone("first_quest"));
    EXPECT_EQ(decorations->journal.Count(), 0u);
    EXPECT_NE(board.GetTileManager()->FindTile(24)->GetResourceHeld(), nullptr) << "the starter layout again";
    EXPECT_EQ(board.GetRecord().tutorialStage, 0) << "the guided first visit comes back too";
}

TEST_F(ResetPrefsTest, KeyMStartsTheBoardAnewAndKeepsEverythingElse)
{
    StartGame();
    auto& board = PlayTheBoard();
    // Unlike key A, this key must leave the balances and the hints in the store.
    Press(Engine::Key::M);
    EXPECT_NE(board.GetTileManager()->FindTile(24)->GetResourceHeld(), nullptr);
    EXPECT_TRUE(Has("currency_state"));
    EXPECT_TRUE(Has("tutorialstates"));

    // The next visit shows the new board with its guided first visit.
    GetScene().FindFirst<Modules::Framework::GameModes::GameModeManager>()->SwitchTo("merge");
    StepSeconds(2.5);
    const auto* item = board.GetTileManager()->FindTile(24)->GetResourceHeld();
    ASSERT_NE(item, nullptr);
    // The new item must also be active in the scene; a reset made while the board was closed could
    // leave it present but hidden.
    EXPECT_TRUE(item->GetSceneObject().IsActiveInHierarchy());
    EXPECT_NE(GetScene().FindObjectByName("TutorialHole"), nullptr);
}

TEST_F(ResetPrefsTest, KeysPVAndRPlayTheTestQuestsAgainWhateverTheirState)
{
    using Modules::Game::QuestSystem::Managers::QuestManager;
    using Modules::Game::QuestSystem::Managers::QuestStateManager;
    // Each key is paired with the id of the quest it starts.
    const std::vector<std::pair<Engine::Key, std::string>> cases = { { Engine::Key::P, "qtp" }, { Engine::Key::V, "qtv" }, { Engine::Key::R, "qstep" } };
    for (const auto& [key, questId] : cases) {
        SCOPED_TRACE(questId);
        GetScene().DestroyAll();
        Step();
        GetStore().DeleteAll();
        StartGame();
        // Played to the end before: complete and done.
        auto* states = GetScene().FindFirst<QuestStateManager>();
        // All three flags are set, so the quest looks finished. The key must clear complete and
        // done but keep the quest unlocked, or it could not be told apart from one never reached.
        states->MarkUnlocked(questId, true);
        states->MarkComplete(questId, true);
        states->MarkDone(questId, true);
        auto* modes = GetScene().FindFirst<Modules::Framework::GameModes::GameModeManager>();
        modes->SwitchTo("main");
        Step(2);

        // Press is not used here because it runs a second frame. The states and the active mode
        // are checked right after the one frame that saw the key.
        Engine::Input::KeyDown(key);
        Step();
        Engine::Input::KeyUp(key);
        EXPECT_TRUE(states->IsQuestUnlocked(questId));
        EXPECT_FALSE(states->IsQuestComplete(questId));
        EXPECT_FALSE(states->IsQuestDone(questId));
        ASSERT_NE(modes->FindActiveGameMode(), nullptr);
        EXPECT_EQ(modes->FindActiveGameMode()->gameModeId, "quest");
        const auto* context = GetScene().FindFirst<QuestManager>()->GetContext();
        ASSERT_NE(context, nullptr);
        ASSERT_NE(context->questDefinition, nullptr);
        EXPECT_EQ(context->questDefinition->questId, questId);
        // The stored 7 dream points are unchanged, so starting the quest took no payment.
        EXPECT_EQ(Currencies().GetAmount(2), 7) << "test quests are free";
    }
}

TEST_F(ResetPrefsTest, TheTestQuestsLieOutsideThePlayedStory)
{
    auto story = gameContent.Load<Modules::Game::QuestSystem::DataObjects::QuestChapterCollection>("story/story.json");
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->Validate());
    for (const char* questId : { "qtp", "qtv", "qstep" }) {
        SCOPED_TRACE(questId);
        // A lookup by id across the story does find the quest, so a key can start it, while the
        // loop over the chapters below must not come across it.
        EXPECT_NE(story->FindQuestDefinition(questId), nullptr);
        // Nothing of the play order holds them, and nothing unlocks them.
        for (const auto& chapter : *story) {
            EXPECT_EQ(chapter->FindById(questId), nullptr);
            for (const auto& quest : *chapter)
                for (const std::string& unlocked : quest->unlockOnComplete)
                    EXPECT_NE(unlocked, questId);
        }
    }
    // front() needs a non-empty list, so this must stop the test when there are no developer
    // chapters.
    ASSERT_FALSE(story->developerChapters.empty());
    const std::string devChapter = story->developerChapters.front()->chapterId;
    EXPECT_NE(story->FindById(devChapter), nullptr);
    EXPECT_NE(story->FirstChapterId(), devChapter);
    for (const auto& chapter : *story) {
        const auto* next = story->FindNextById(chapter->chapterId);
        // The last chapter has no successor, so a null result is accepted; any other successor
        // must not be the developer chapter.
        EXPECT_TRUE(!next || next->chapterId != devChapter);
    }
}

TEST_F(ResetPrefsTest, KeysSDAndFAnimateThePoolFlowersInTheirFirstLook)
{
    StartGame("scenes/village.scene.json");
    Engine::SceneObject* flowers = GetScene().FindObjectByName(Modules::Game::Utilities::ResetPrefs::DecorationToAnimate);
    ASSERT_NE(flowers, nullptr);
    auto* asset = flowers->FindComponent<Modules::Game::DecorationSystem::Components::DecorationAsset>();
    ASSERT_NE(asset, nullptr);
    for (const Engine::Key key : { Engine::Key::S, Engine::Key::D, Engine::Key::F }) {
        SCOPED_TRACE(static_cast<int>(key));
        // Returns to variant 0 and waits, so that each key starts from the same settled look and
        // the change to variant 1 can be seen.
        asset->ShowVariant(0);
        StepSeconds(2.0);
        // Asks for the variant on each call, because the key press changes which one is shown.
        const auto variant = [&] { return asset->GetCurrentVariant(); };
        Engine::Input::KeyDown(key);
        Step();
        Engine::Input::KeyUp(key);
        EXPECT_EQ(asset->GetVariantId(), 1);
        ASSERT_NE(variant(), nullptr);
        // Some detail of the shown look moves or changes size while the animation plays.
        const auto pose = [&] {
            // One vector per detail, position and scale added together, so a single comparison
            // notices movement as well as growth. If the look had no details, both lists would be
            // empty and the check below would fail.
            std::vector<glm::vec3> poses;
            for (auto* detail : variant()->GetSceneObject().FindComponentsInChildren<Modules::Game::DecorationSystem::Components::DecorationDetail>())
                poses.push_back(detail->GetTransform().GetLocalPosition() + detail->GetTransform().GetLocalScale());
            return poses;
        };
        const auto before = pose();
        // Short enough to sample the animation while it is still running. The longer wait
        // afterwards lets it end before the next key.
        StepSeconds(0.15);
        EXPECT_NE(pose(), before);
        StepSeconds(2.0);
    }
}

// Without --dev the keys do nothing.
class ResetPrefsWithoutDevTest : public ResetPrefsTest {
protected:
    // Keeps the whole setup of the base fixture and only switches the developer keys off.
    ResetPrefsWithoutDevTest() : ResetPrefsTest(false) {}
};

TEST_F(ResetPrefsWithoutDevTest, TheKeysDoNothing)
{
    StartGame();
    // All keys are pressed in one game, one after another, so a single set of checks at the end
    // covers them. An amount of 600 or 100 instead of 500 would show that a credit or a reset got
    // through.
    for (const Engine::Key key : { Engine::Key::G, Engine::Key::Q, Engine::Key::C, Engine::Key::M, Engine::Key::A, Engine::Key::P, Engine::Key::V, Engine::Key::R })
        Press(key);
    EXPECT_NE(GetScene().FindFirst<Modules::Game::QuestSystem::Managers::QuestManager>()->GetState(),
              Modules::Game::QuestSystem::DataObjects::QuestManagerState::QuestRunning);
    EXPECT_EQ(Currencies().GetAmount(1), 500);
    for (const char* key : { "currency_state", "queststates", "questchapterstates", "tutorialstates", "legal.tos" })
        EXPECT_TRUE(Has(key)) << key;
}

} // namespace
