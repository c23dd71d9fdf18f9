/*
 * Starts the game from content written by the fixture and follows it from the consent gate to the
 * title and on to the map. The constructor writes prefabs for modes, screens, services and the
 * popup; StartGame adds a scene that names them and steps two frames. Tests then press buttons or
 * call the popup and login screen directly, and read the outcome from the active mode, the stored
 * consent keys, the objects in the scene and the recorded notification calls. Consent keys must be
 * in the store before StartGame, because the choice between gate and title has been made by the
 * time it returns.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/platform/notifications/MemoryNotificationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/analytics/managers/AnalyticsServiceManager.h"
#include "framework/analytics/managers/SocialNetworkManager.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/popups/legal/PopupLegal.h"
#include "framework/ui/screens/ScreenManager.h"
#include "framework/ui/screens/login/LoginScreen.h"
#include "framework/ui/widgets/StateButton.h"

#include <gmock/gmock.h>

namespace {

using Framework::UI::Popups::PopupManager;
using Framework::UI::Popups::Legal::PopupLegal;
using Modules::Framework::Analytics::Managers::AnalyticsServiceManager;
using Modules::Framework::GameModes::GameModeManager;
using Modules::Framework::UI::Screens::ScreenManager;
using Modules::Framework::UI::Screens::Login::LoginScreen;

// The start of the game in miniature: the consent gate, the title mode and a stand-in for the map,
// with their screens, the consent popup and the reminder and service managers.
class StartFlowTest : public Testing::RuntimeFixture {
protected:
    // The prefabs are tied together by strings: screenId and popupId in a mode must match the ids
    // in the screen and popup prefabs, and the paths must match the lists in StartGame's scene.
    StartFlowTest()
    {
        // Installed before a scene exists, so that reminder managers created later schedule into
        // this object, where the tests can count the calls.
        Engine::LocalNotificationService::SetCurrent(&notifications);
        // The gate carries the paths of the service prefabs. The tests rely on this to tell
        // whether the services were created before or after consent.
        WriteContent("modes/legal.prefab.json", R"({"root": {"name": "LegalMode", "components": [
            {"type": "LegalGameMode", "gameModeId": "legal", "screenId": "legal", "popupId": "legal",
             "prefabPlatformManagers": ["platform/analytics.prefab.json", "platform/social.prefab.json"]}]}})");
        WriteContent("modes/login.prefab.json", R"({"root": {"name": "LoginMode", "components": [
            {"type": "LoginGameMode", "gameModeId": "login", "screenId": "login"}]}})");
        // A plain behaviour without a screenId is enough for the map, as the tests check just that
        // the mode becomes active.
        WriteContent("modes/main.prefab.json", R"({"root": {"name": "MainMode", "components": [
            {"type": "GameModeBehaviour", "gameModeId": "main"}]}})");
        WriteContent("platform/analytics.prefab.json",
                     R"({"root": {"name": "Analytics", "components": [{"type": "AnalyticsServiceManager"}]}})");
        WriteContent("platform/social.prefab.json",
                     R"({"root": {"name": "Social", "components": [{"type": "SocialNetworkManager"}]}})");
        WriteContent("screens/legal.prefab.json",
                     R"({"root": {"name": "LegalScreen", "components": [{"type": "LegalScreen", "screenId": "legal"}]}})");
        WriteContent("screens/login.prefab.json", R"({"root": {"name": "LoginScreen", "components": [
            {"type": "LoginScreen", "screenId": "login"}]}})");
        // The popup as the game has it: the check box switches the confirm button, whose completed
        // click confirms.
        WriteContent("popups/legal.prefab.json", R"({"root": {"name": "LegalPopup", "components": [
            {"type": "PopupLegal", "id": "popup", "popupId": "legal", "titleText": "@title", "noteText": "@note",
             "stateButton": "@confirm", "checkButton": "@box"}],
            "children": [
                {"name": "Title", "components": [{"type": "Label", "id": "title"}]},
                {"name": "Note", "components": [{"type": "Label", "id": "note"}]},
                {"name": "Tick", "components": [{"type": "Button", "id": "tickButton"},
                    {"type": "Image", "id": "tick"},
                    {"type": "CheckButton", "id": "box", "button": "@tickButton", "imageChecked": "@tick",
                     "onCheck": [{"target": "@popup", "method": "OnCheck"}],
                     "onUncheck": [{"target": "@popup", "method": "OnUncheck"}]}]},
                {"name": "Confirm", "components": [{"type": "Button", "id": "confirmButton"},
                    {"type": "Label", "id": "confirmText"},
                    {"type": "StateButton", "id": "confirm", "button": "@confirmButton", "textLabel": "@confirmText",
                     "isButtonEnabled": false, "onClickComplete": [{"target": "@popup", "method": "OnClick"}]}]}]}})");
    }
    // The service object is a member and is destroyed right after this body, before the base
    // fixture. Without the reset the global pointer would outlive it.
    ~StartFlowTest() override { Engine::LocalNotificationService::SetCurrent(nullptr); }

    // Can be called again within one test, provided the old scene is destroyed first. Passing
    // false leaves out the object with both notification managers and keeps the rest of the scene
    // the same.
    void StartGame(bool withReminders = true)
    {
        // The fragment brings its own trailing comma because it is spliced in between the Legal
        // and UI objects; leaving it out still gives a well-formed array.
        const std::string reminders = withReminders ? R"({"name": "Reminders", "components": [
            {"type": "NotificationManager"},
            {"type": "LoginNotificationManager", "notificationDefinitions": ["reminder.json"]}]},)"
                                                    : "";
        WriteContent("reminder.json", R"({"type": "LoginNotificationDefinition", "locaKeyTitle": "t",
            "locaKeyText": "x"})");
        // The gate is the default mode even for a later start. With both keys stored as 1, the
        // flow has already moved on to login when StartGame returns.
        WriteContent("scenes/start.scene.json", R"({"objects": [
            {"name": "Legal", "components": [{"type": "LegalManager",
                "termsOfServiceUrl": "https://lanternbrook.example/terms",
                "privacyUrl": "https://lanternbrook.example/privacy"}]},
            )" + reminders + R"(
            {"name": "UI", "components": [
                {"type": "ScreenManager", "screenPrefabs": ["screens/legal.prefab.json", "screens/login.prefab.json"]},
                {"type": "PopupManager", "popupPrefabs": ["popups/legal.prefab.json"]}]},
            {"name": "Modes", "components": [{"type": "GameModeManager", "defaultGameModeId": "legal",
                "gameModePrefabs": ["modes/legal.prefab.json", "modes/login.prefab.json", "modes/main.prefab.json"]}]}]})");
        GetScene().InstantiateRoots(*ReloadContent().Load<Engine::Prefab>("scenes/start.scene.json"));
        Step(2);
    }

    // Needs StartGame to have run, since the manager is used without a check. Having no active
    // mode gives an empty string, which then fails the comparison with an id.
    std::string ActiveMode()
    {
        auto* active = GetScene().FindFirst<GameModeManager>()->FindActiveGameMode();
        return active ? active->gameModeId : "";
    }
    // A screen that the manager does not find and one whose object is inactive both count as
    // hidden.
    bool IsScreenVisible(const std::string& id)
    {
        auto* screen = GetScene().FindFirst<ScreenManager>()->Find(id);
        return screen && screen->GetSceneObject().IsActiveSelf();
    }
    // Looked up afresh on each call, because the popup is gone some time after confirming and a
    // kept pointer would dangle.
    PopupLegal* FindPopup() { return GetScene().FindFirst<PopupLegal>(); }
    // The name is that of an object in the popup prefab, such as Tick or Confirm, so the popup has
    // to exist when this is called.
    Engine::Button& ButtonNamed(const char* name)
    {
        return *GetScene().FindObjectByName(name)->FindComponent<Engine::Button>();
    }

    Engine::MemoryNotificationService notifications;
};

TEST_F(StartFlowTest, AFirstStartShowsTheGateAndNothingOfTheServicesExists)
{
    StartGame();
    EXPECT_EQ(ActiveMode(), "legal");
    EXPECT_TRUE(IsScreenVisible("legal"));
    ASSERT_NE(FindPopup(), nullptr);
    EXPECT_EQ(GetScene().FindFirst<AnalyticsServiceManager>(), nullptr);
    // The reminder managers are in this scene, so the empty list shows that scheduling waits for
    // consent.
    EXPECT_TRUE(notifications.GetScheduleCalls().empty());
    // Without texts the keys show, with the addresses filled in where the note has placeholders.
    EXPECT_EQ(FindPopup()->titleText->GetText(), "legal_title");
    EXPECT_FALSE(FindPopup()->stateButton->IsButtonEnabled());
}

// Confirm is first pressed while disabled, which must change neither mode nor store. The box is
// then ticked, unticked and ticked again to show that it switches the button both ways.
TEST_F(StartFlowTest, TheConfirmButtonWorksOnlyOnceTheBoxIsTicked)
{
    StartGame();
    StepSeconds(1); // the popup slid in
    ButtonNamed("Confirm").Press();
    // Waits as long as the successful press below does, so the unchanged mode cannot be explained
    // by a click that was still under way.
    StepSeconds(1);
    EXPECT_EQ(ActiveMode(), "legal");
    EXPECT_FALSE(GetStore().HasKey("legal.tos"));

    ButtonNamed("Tick").Press();
    EXPECT_TRUE(FindPopup()->stateButton->IsButtonEnabled());
    ButtonNamed("Tick").Press();
    EXPECT_FALSE(FindPopup()->stateButton->IsButtonEnabled());
    ButtonNamed("Tick").Press();
    ButtonNamed("Confirm").Press();
    // Confirming hangs on the button's onClickComplete, so time has to pass between the press and
    // the call to OnClick.
    StepSeconds(1);

    EXPECT_EQ(GetStore().FindInt("legal.tos"), 1);
    EXPECT_EQ(GetStore().FindInt("legal.privacy"), 1);
    EXPECT_EQ(ActiveMode(), "login");
    EXPECT_TRUE(IsScreenVisible("login"));
    EXPECT_FALSE(IsScreenVisible("legal"));
    // An exact count, not mere presence: a gate that instantiated its service prefabs twice would
    // give 2 here.
    EXPECT_EQ(GetScene().FindAll<AnalyticsServiceManager>().size(), 1u);
    EXPECT_EQ(GetScene().FindAll<Modules::Framework::Analytics::Managers::SocialNetworkManager>().size(), 1u);
    // The scene lists one reminder definition, hence one call.
    EXPECT_EQ(notifications.GetScheduleCalls().size(), 1u);
    StepSeconds(1);
    EXPECT_EQ(FindPopup(), nullptr); // slid out and gone
}

// Even with consent stored, the services come from the gate mode's prefab list, so this path must
// create them without showing the popup.
TEST_F(StartFlowTest, ALaterStartGoesStraightToTheTitleAndCreatesTheServicesOnTheWay)
{
    GetStore().SetInt("legal.tos", 1);
    GetStore().SetInt("legal.privacy", 1);
    StartGame();
    EXPECT_EQ(ActiveMode(), "login");
    EXPECT_TRUE(IsScreenVisible("login"));
    EXPECT_EQ(FindPopup(), nullptr);
    EXPECT_EQ(GetScene().FindAll<AnalyticsServiceManager>().size(), 1u);
    EXPECT_TRUE(GetScene().FindFirst<AnalyticsServiceManager>()->IsInitialized() == false); // no SDK installed
}

TEST_F(StartFlowTest, PartialOrOtherStoredValuesShowTheGateAgainAndConfirmingStoresBoth)
{
    // A privacy value of 0 means that the key is not written at all. The pairs with a 2 show that
    // a stored value counts as consent when it equals 1, not when it is merely present or nonzero.
    const std::pair<int, int> stored[] = { { 1, 0 }, { 2, 1 }, { 1, 2 } };
    for (const auto& [termsOfService, privacy] : stored) {
        SCOPED_TRACE(std::to_string(termsOfService) + "/" + std::to_string(privacy));
        // The previous round ended with both keys at 1. Without this, a privacy key that is
        // skipped below could keep its old value.
        GetStore().DeleteAll();
        GetStore().SetInt("legal.tos", termsOfService);
        if (privacy != 0)
            GetStore().SetInt("legal.privacy", privacy);
        // Removes the managers of the previous round, which the FindFirst lookups could otherwise
        // return in place of the new ones.
        GetScene().DestroyAll();
        StartGame();
        EXPECT_EQ(ActiveMode(), "legal");
        ASSERT_NE(FindPopup(), nullptr);
        EXPECT_EQ(GetScene().FindFirst<AnalyticsServiceManager>(), nullptr);
        // Goes past the check box and button. The checks follow without a step in between, so
        // storing, changing mode and creating the services must all happen inside this call.
        FindPopup()->OnClick();
        EXPECT_EQ(GetStore().FindInt("legal.tos"), 1);
        EXPECT_EQ(GetStore().FindInt("legal.privacy"), 1);
        EXPECT_EQ(ActiveMode(), "login");
        EXPECT_NE(GetScene().FindFirst<AnalyticsServiceManager>(), nullptr);
    }
}

TEST_F(StartFlowTest, WithoutReminderManagersTheTitleShowsAndNothingIsScheduled)
{
    GetStore().SetInt("legal.tos", 1);
    GetStore().SetInt("legal.privacy", 1);
    StartGame(false);
    EXPECT_EQ(ActiveMode(), "login");
    EXPECT_TRUE(IsScreenVisible("login"));
    EXPECT_TRUE(notifications.GetScheduleCalls().empty());
    // The store must stay untouched too: with no reminder managers there is nobody to record
    // notification ids.
    EXPECT_FALSE(GetStore().HasKey("loginNotificationIds"));
}

TEST_F(StartFlowTest, PlayGoesToTheMapEveryTimeItIsPressed)
{
    GetStore().SetInt("legal.tos", 1);
    GetStore().SetInt("legal.privacy", 1);
    StartGame();
    std::vector<std::string> activated;
    // Subscribed after the start, so the activations of legal and login are not in the list. The
    // subscription is declared after the vector and therefore ends before the vector that its
    // lambda refers to.
    const Engine::Subscription activation = GetScene().FindFirst<GameModeManager>()->onActivate.Subscribe(
        [&activated](const auto& e) { activated.push_back(e.gameModeId); });
    LoginScreen* screen = GetScene().FindFirst<LoginScreen>();
    ASSERT_NE(screen, nullptr);
    screen->Play();
    screen->GetSceneObject().SetActive(true); // pressed again before the map's screen replaced it
    screen->Play();
    // Two entries show that a request for the mode that is already active is announced again and
    // not dropped.
    EXPECT_THAT(activated, ::testing::ElementsAre("main", "main"));
    EXPECT_EQ(ActiveMode(), "main");
}

} // namespace
