/*
 * Tests the screen shown while the merge board loads: it picks one line of text, shows it in the
 * bubble that line names and hides the other bubble. The fixture writes small prefabs, and Build
 * assembles a scene from them in which the merge mode shows the loading screen for about two
 * seconds and then the board's screen. Tests drive it through the mode's Activate and Deactivate
 * and read the result as a snapshot of both bubbles. The choice draws on the default random
 * generator, so a test that needs a certain result seeds it before the screen's first frame.
 */
#include "game/merge/screens/MergeLoadingScreen.h"
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/data_objects/LocalizationCatalogue.h"
#include "framework/localization/data_objects/LocalizationCollection.h"
#include "framework/ui/screens/ScreenManager.h"
#include "framework/utilities/ListHelper.h"
#include "game/merge/MergeGameCamera.h"
#include "game/merge/modes/MergeGameMode.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

namespace Modules::Game::UI::Screens::MergeLoading {
namespace {

using Framework::Localization::Language;
using Framework::Localization::LocalizationManager;
using Framework::Localization::DataObjects::LocalizationCatalogue;
using Framework::Localization::DataObjects::LocalizationCollection;
using Framework::UI::Screens::ScreenManager;

// A loading screen with four lines, two per bubble, shown by the merge mode through a screen manager.
class MergeLoadingScreenTest : public Testing::RuntimeFixture {
protected:
    MergeLoadingScreenTest()
    {
        // Lines a and c belong to the left bubble, b and d to the right one, so the chosen key
        // also tells which bubble must be visible.
        WriteLoadingScreen(R"([{"bubble": "BubbleLeft", "locaKey": "tip_a"}, {"bubble": "BubbleRight", "locaKey": "tip_b"},
                               {"bubble": "BubbleLeft", "locaKey": "tip_c"}, {"bubble": "BubbleRight", "locaKey": "tip_d"}])");
        WriteContent("screens/merge.prefab.json",
                     R"({"root": {"name": "Merge", "components": [{"type": "ScreenBehaviour", "screenId": "merge"}]}})");
        WriteContent("screens/manager.prefab.json", R"({"root": {"name": "Screens", "components": [{"type":
            "ScreenManager", "screenPrefabs": ["screens/loading.prefab.json", "screens/merge.prefab.json"]}]}})");
    }

    // The argument is pasted into the prefab as a JSON array. Values with an at sign refer to the
    // ids of the children below. Both labels start with the text "authored", which shows later
    // whether the screen has written to them.
    void WriteLoadingScreen(const std::string& texts)
    {
        WriteContent("screens/loading.prefab.json", R"({"root": {"name": "Loading", "components": [
            {"type": "MergeLoadingScreen", "screenId": "mergeLoading", "texts": )" +
                                                        texts + R"(,
             "bubbleLeft": "@left", "bubbleRight": "@right", "textLeft": "@leftText", "textRight": "@rightText"}],
          "children": [
            {"name": "Left", "id": "left", "components": [{"type": "Label", "id": "leftText", "text": "authored"}]},
            {"name": "Right", "id": "right", "components": [{"type": "Label", "id": "rightText", "text": "authored"}]}]}})");
    }

    // Builds the scene: a German localization manager, the screens and the merge mode.
    void Build()
    {
        auto catalogue = std::make_shared<LocalizationCatalogue>();
        for (const auto& [key, text] : Texts)
            catalogue->Add({ key, text });
        auto collection = std::make_shared<LocalizationCollection>();
        collection->language = Language::German;
        collection->catalogues = { catalogue };
        auto& localization = GetScene().CreateObject("Localization").AddComponent<LocalizationManager>();
        localization.language = Language::German;
        localization.localizationCollections = { collection };

        // Content is reloaded here, so a loading screen that a test rewrote after the constructor
        // is the one that gets used.
        Engine::ContentLibrary& content = ReloadContent();
        screens = GetScene().Instantiate(*content.Load<Engine::Prefab>("screens/manager.prefab.json")).FindComponent<ScreenManager>();
        GetScene().CreateObject("MergeCamera").AddComponent<Game::Merge::MergeGameCamera>();
        mode = &GetScene().CreateObject("MergeMode").AddComponent<Modes::Merge::MergeGameMode>();
        mode->gameModeId = "merge";
        mode->loadingScreenId = "mergeLoading";
        mode->screenId = "merge";
        // The mode's ids are filled in before Init, since they name the screens it is to show.
        mode->Init();
    }

    // A screen the manager cannot find counts as not shown, the same as one that is inactive.
    bool IsShown(const std::string& id) const
    {
        const auto* screen = screens->Find(id);
        return screen && screen->GetSceneObject().IsActiveSelf();
    }

    // Needs a loading screen that the manager can find, so a test calls it after the mode has been
    // activated.
    MergeLoadingScreen& GetLoading() const { return *dynamic_cast<MergeLoadingScreen*>(screens->Find("mergeLoading")); }

    struct Shown {
        bool left = false;
        bool right = false;
        std::string leftText;
        std::string rightText;
    };
    // Copies the state of both bubbles, so a snapshot from one visit can be compared with that of
    // a later one.
    Shown GetShown() const
    {
        MergeLoadingScreen& loading = GetLoading();
        return { loading.bubbleLeft->IsActiveSelf(), loading.bubbleRight->IsActiveSelf(), loading.textLeft->GetText(),
                 loading.textRight->GetText() };
    }

    static inline const std::map<std::string, std::string> Texts = {
        { "tip_a", "Zwei gleiche? Zusammenschieben!" },
        { "tip_b", "Wo ist meine Socke?" },
        { "tip_c", "Aufträge bringen Traumpunkte." },
        { "tip_d", "Die Tonne hat Hunger." },
    };

    ScreenManager* screens = nullptr;
    Modes::Merge::MergeGameMode* mode = nullptr;
};

TEST_F(MergeLoadingScreenTest, OneBubbleSaysTheFirstLineOfTheShuffledCopyForTheLoadingTime)
{
    // Nothing else may draw from the default generator between this seed and the screen's first
    // frame, or the replayed shuffle below no longer matches.
    Engine::Random::Default().Seed(17);
    Build();
    const std::vector<std::string> keys = { "tip_a", "tip_b", "tip_c", "tip_d" };
    std::vector<int> dealt = { 0, 1, 2, 3 };
    Engine::Random replay(17);
    // Shuffling four indices with an equally seeded generator moves them just as the screen's
    // shuffle moves its four lines. If index 2 ends up in front, the screen must say tip_c, in the
    // left bubble.
    Framework::Utilities::ListHelper::Shuffle(dealt, replay);
    const std::string expectedKey = keys[static_cast<size_t>(dealt.front())];
    const bool expectLeft = expectedKey == "tip_a" || expectedKey == "tip_c";

    mode->Activate(nullptr);
    ASSERT_TRUE(IsShown("mergeLoading"));
    Step(); // the line is chosen on the screen's first frame
    ASSERT_NE(GetLoading().GetChosenText(), nullptr);
    EXPECT_EQ(GetLoading().GetChosenText()->locaKey, expectedKey);
    const Shown shown = GetShown();
    EXPECT_EQ(shown.left, expectLeft);
    EXPECT_EQ(shown.right, !expectLeft);
    EXPECT_EQ(expectLeft ? shown.leftText : shown.rightText, Texts.at(expectedKey));
    EXPECT_EQ(expectLeft ? shown.rightText : shown.leftText, "authored") << "the hidden bubble is left alone";
    ASSERT_EQ(GetLoading().texts.size(), 4u);
    EXPECT_EQ(GetLoading().texts[0].locaKey, "tip_a") << "the authored list keeps its order";

    // Still inside the two seconds of loading; the 0.3 seconds further down bring the total to 2.1
    // and past the change to the board.
    StepSeconds(1.8);
    EXPECT_TRUE(IsShown("mergeLoading"));
    EXPECT_EQ(GetShown().left, expectLeft) << "the bubble stays for the whole wait";
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("merge"));
    EXPECT_FALSE(IsShown("mergeLoading"));
}

TEST_F(MergeLoadingScreenTest, TheLineIsChosenOncePerRun)
{
    Engine::Random::Default().Seed(5);
    Build();
    mode->Activate(nullptr);
    Step();
    const std::string first = GetLoading().GetChosenText()->locaKey;
    const Shown before = GetShown();
    // Lets the loading run out, so the mode is left from the board's screen as on an ordinary
    // visit.
    StepSeconds(2.1);
    mode->Deactivate();

    // Shuffling again now would deal other lines; the screen does not.
    for (int visit = 0; visit < 4; ++visit) {
        mode->Activate(nullptr);
        // One second falls in the middle of the wait; with the 1.1 seconds at the end of the loop
        // every visit lasts 2.1 seconds and reaches the board before the mode is left.
        StepSeconds(1.0);
        EXPECT_TRUE(IsShown("mergeLoading"));
        EXPECT_EQ(GetLoading().GetChosenText()->locaKey, first);
        const Shown again = GetShown();
        // The texts are compared along with the side, so a return visit may neither move the line
        // to the other bubble nor write into the hidden one.
        EXPECT_EQ(again.left, before.left);
        EXPECT_EQ(again.leftText, before.leftText);
        EXPECT_EQ(again.rightText, before.rightText);
        StepSeconds(1.1);
        mode->Deactivate();
    }
}

TEST_F(MergeLoadingScreenTest, EveryLineAndBothBubblesTurnUpOverManyRuns)
{
    std::set<std::string> keys;
    std::set<bool> sides;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::Default().Seed(seed);
        // A line is kept for the life of a screen, so each seed gets a new instance. It is created
        // straight from its prefab, without the mode or a localization manager, which is why keys
        // are collected here and not translated texts.
        auto& loading = GetScene().Instantiate(*ReloadContent().Load<Engine::Prefab>("screens/loading.prefab.json"));
        Step();
        const auto* screen = loading.FindComponent<MergeLoadingScreen>();
        ASSERT_NE(screen->GetChosenText(), nullptr);
        keys.insert(screen->GetChosenText()->locaKey);
        sides.insert(screen->bubbleLeft->IsActiveSelf());
        // Exactly one of the two bubbles is visible, whichever line was dealt.
        EXPECT_NE(screen->bubbleLeft->IsActiveSelf(), screen->bubbleRight->IsActiveSelf());
        GetScene().Destroy(loading);
        // The step lets the destroyed screen go before the next seed builds its own.
        Step();
    }
    EXPECT_EQ(keys, (std::set<std::string>{ "tip_a", "tip_b", "tip_c", "tip_d" }));
    // The set holds booleans, so a size of 2 means the left bubble was seen both visible and
    // hidden.
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(MergeLoadingScreenTest, NoLinesShowNoBubble)
{
    // Replaces the prefab written by the constructor; it has to happen before Build, which reloads
    // the content.
    WriteLoadingScreen("[]");
    Build();
    mode->Activate(nullptr);
    Step();
    // With an empty list there is no first line to take: the choice stays null and both bubbles
    // are hidden, though the prefab does not mark either as inactive.
    EXPECT_EQ(GetLoading().GetChosenText(), nullptr);
    const Shown shown = GetShown();
    EXPECT_FALSE(shown.left);
    EXPECT_FALSE(shown.right);
    StepSeconds(2.1);
    // The wait does not depend on a line having been chosen, so the board still follows after 2.1
    // seconds.
    EXPECT_TRUE(IsShown("merge"));
}

} // namespace
} // namespace Modules::Game::UI::Screens::MergeLoading
