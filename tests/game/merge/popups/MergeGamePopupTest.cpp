/*
 * Checks when the merge game popup hands over from the "main" screen to the "merge" screen. The
 * fixture writes the prefabs first, then reloads the content and instantiates one root with a
 * screen manager and a popup manager, and leaves "main" showing. Tests open the popup, trigger its
 * entry directly or through its button, and step game time across the slide-out to see which
 * screen is active before and after it.
 */
#include "game/merge/popups/MergeGamePopup.h"
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/ui/Button.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/screens/ScreenBehaviour.h"
#include "framework/ui/screens/ScreenManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Modules::Game::UI::Popups {
namespace {

using Framework::UI::Screens::ScreenManager;

std::string ReadGameContent(const std::string& path)
{
    // Reads from the source tree, not from the content the fixture writes. A file that cannot be
    // opened gives an empty string, not an error.
    std::ifstream file(std::filesystem::path(LB_SOURCE_DIR) / "content" / path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class MergeGamePopupTest : public Testing::RuntimeFixture {
protected:
    MergeGamePopupTest()
    {
        // The popup as it ships; the screens are plain.
        WriteContent("merge/MergeGamePopup.prefab.json", ReadGameContent("merge/MergeGamePopup.prefab.json"));
        WriteContent("screens/main.prefab.json",
                     R"({"root": {"name": "Main", "components": [{"type": "ScreenBehaviour", "screenId": "main"}]}})");
        WriteContent("screens/merge.prefab.json",
                     R"({"root": {"name": "Merge", "components": [{"type": "ScreenBehaviour", "screenId": "merge"}]}})");
        WriteContent("managers.prefab.json", R"({"root": {"name": "Managers", "children": [
            {"name": "Screens", "components": [{"type": "ScreenManager",
                "screenPrefabs": ["screens/main.prefab.json", "screens/merge.prefab.json"]}]},
            {"name": "Popups", "components": [{"type": "PopupManager", "popupPrefabs": ["merge/MergeGamePopup.prefab.json"]}]}]}})");
        Engine::SceneObject& managers = GetScene().Instantiate(*ReloadContent().Load<Engine::Prefab>("managers.prefab.json"));
        screens = managers.FindComponentInChildren<ScreenManager>();
        popups = managers.FindComponentInChildren<::Framework::UI::Popups::PopupManager>();
        screens->Show("main");
        Step();
    }

    bool IsShown(const std::string& id) const
    {
        // An id the manager does not find counts as not shown. Only the object's own active flag
        // is read, not the state of its parents.
        const auto* screen = screens->Find(id);
        return screen && screen->GetSceneObject().IsActiveSelf();
    }

    // Shows the popup the way the game does and waits for it to slide in.
    MergeGamePopup& ShowPopup()
    {
        popups->Show("mergeGame");
        StepSeconds(1.0);
        // The cast gives null for a popup of another type as well as for none. The check is an
        // EXPECT because ASSERT needs a function that returns void.
        auto* popup = dynamic_cast<MergeGamePopup*>(popups->Find("mergeGame"));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    ScreenManager* screens = nullptr;
    ::Framework::UI::Popups::PopupManager* popups = nullptr;
};

TEST_F(MergeGamePopupTest, ThePlayButtonShowsTheBoardOnceThePopupHasSlidOut)
{
    MergeGamePopup& popup = ShowPopup();
    Engine::Button* play = popup.GetSceneObject().FindComponentInChildren<Engine::Button>();
    ASSERT_NE(play, nullptr);
    play->Press();
    // The slide-out must end between the two waits: "main" is still up after 0.3 s and gone by 0.6
    // s.
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("main")) << "the board waits for the slide-out";
    EXPECT_FALSE(IsShown("merge"));
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("merge"));
    EXPECT_FALSE(IsShown("main"));
    Step();
    EXPECT_FALSE(popups->IsVisible("mergeGame")) << "the manager is done with the popup";
}

TEST_F(MergeGamePopupTest, ASecondPressWhileSlidingOutShowsTheBoardOnlyOnce)
{
    MergeGamePopup& popup = ShowPopup();
    popup.EnterMergeGame();
    StepSeconds(0.2);
    popup.EnterMergeGame(); // slides out again, ending 0.2 s later than the first slide
    StepSeconds(0.35);
    ASSERT_TRUE(IsShown("merge"));
    screens->Show("main"); // the player has moved on before the second slide ends
    // The second slide began at 0.2 s and this wait runs to about 1.05 s, well past its end, so a
    // second switch to the board would show here.
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("main"));
    EXPECT_FALSE(IsShown("merge"));
}

TEST_F(MergeGamePopupTest, APopupWithoutSlideShowsTheBoardAtOnce)
{
    auto& popup = GetScene().CreateObject("Bare").AddComponent<MergeGamePopup>();
    Step();
    popup.EnterMergeGame();
    EXPECT_TRUE(IsShown("merge"));
    // With no slide to wait for, the popup must leave no listener behind that could show the board
    // later.
    EXPECT_EQ(popup.onHideComplete.RuntimeListenerCount(), 0u);
}

} // namespace
} // namespace Modules::Game::UI::Popups
