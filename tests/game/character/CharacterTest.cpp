/*
 * Tests characters in a small scene: how a walk turns and depth-sorts them, when a speech bubble
 * closes, which of two characters with one id counts, and how positions are saved and restored.
 * The fixtures build characters by hand on a shared map, and Step or StepSeconds then moves time
 * on, which also fills the manager's index. Walking goes through the nav agent, so transform and
 * animator are compared with what the agent reports. The restore tests put JSON under
 * "characterstates" in the store, call LoadGameState and read the result without another frame.
 */
#include "game/character/CustomMapProvider.h"
#include "game/character/components/CharacterBodyComponent.h"
#include "game/character/components/CharacterBubbleComponent.h"
#include "game/character/components/CharacterComponent.h"
#include "game/character/components/CharacterShadowComponent.h"
#include "game/character/components/WaypointComponent.h"
#include "game/character/managers/CharacterManager.h"
#include "game/character/managers/WaypointManager.h"
#include "support/RuntimeFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Prefab.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMap.h"
#include "engine/nav/NavSurface.h"
#include "engine/ui/Label.h"
#include "game/character/data_objects/CharacterDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Modules::Game::Character {
namespace {

using Components::CharacterComponent;
using Managers::CharacterManager;

// The character's turn about the world's vertical axis, in degrees.
float Yaw(const Engine::SceneObject& object)
{
    // Turns the forward axis +z by the object's rotation and takes the angle from its x and z
    // parts: 0 faces +z, 90 faces +x, and the result stays between -180 and 180.
    const glm::vec3 facing = object.GetTransform().GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(facing.x, facing.z));
}

TEST(CharacterFacingTest, TheTurnUndoesTheIsometricSquash)
{
    struct Case {
        glm::vec2 direction;
        float degrees;
    };
    // The expected angles are atan2(x, 2y). Doubling y leaves the four axis directions as they are
    // but moves the diagonals: (1, 1) gives atan2(1, 2) = 26.565 instead of 45, and (2, -1) gives
    // atan2(2, -2) = 135.
    const Case cases[] = { { { 1, 0 }, 90.0f }, { { 0, -1 }, 180.0f }, { { -1, 0 }, -90.0f }, { { 0, 1 }, 0.0f }, { { 1, 1 }, 26.565f }, { { 2, -1 }, 135.0f } };
    for (const Case& test : cases)
        EXPECT_NEAR(CharacterComponent::FacingAngle(test.direction), test.degrees, 1e-3f) << test.direction.x << ", " << test.direction.y;
    // Depth is -30 + 4y and ignores x: y = 3 gives -18 and y = 2.5 gives -20, so a lower place
    // gets a smaller z.
    EXPECT_FLOAT_EQ(CharacterComponent::DepthAt({ 5.0f, 3.0f }), -18.0f);
    EXPECT_FLOAT_EQ(CharacterComponent::DepthAt({ 0.0f, 2.5f }), -20.0f); // a detail there is drawn in front
}

class CharacterTest : public Testing::RuntimeFixture {
protected:
    CharacterTest()
    {
        // The walking test reads "Speed" back from the animator, so the controller has to declare
        // it as a Float parameter.
        WriteContent("anim/walker.controller.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "Speed", "type": "Float"}], "states": [{"name": "Idle"}]})");
        ReloadContent();
        // Later tests count on the shape of this map: an obstacle that ends at x = 5 on the right,
        // and a map edge at x = 10.
        GetScene().CreateObject("Ground").AddComponent<CustomMapProvider>();
    }

    // Builds a root with an agent and three children, Shadow, Body and Bubble. The scene owns them
    // all; the returned reference is good until the root is destroyed.
    CharacterComponent& MakeCharacter(const std::string& id, glm::vec2 position)
    {
        Engine::SceneObject& root = GetScene().CreateObject(id);
        root.GetTransform().SetPosition({ position, 0.0f });
        // The waiting times in the tests are chosen for this speed of 2 units a second.
        root.AddComponent<Engine::NavAgent>().speed = 2.0f;
        Engine::SceneObject& shadow = GetScene().CreateObject("Shadow", &root);
        shadow.AddComponent<CharacterShadowComponent>();
        Engine::SceneObject& body = GetScene().CreateObject("Body", &root);
        body.AddComponent<Components::CharacterBodyComponent>();
        body.AddComponent<Engine::Animator>().SetController(GetContent().Load<Engine::AnimatorController>("anim/walker.controller.json"));
        Engine::SceneObject& bubble = GetScene().CreateObject("Bubble", &root);
        bubble.AddComponent<Engine::Label>();
        bubble.AddComponent<Components::CharacterBubbleComponent>().textBubble = bubble.FindComponent<Engine::Label>();
        // Added after the children on purpose: the bubble test follows the character's bubble
        // pointer before any frame has run, so the parts must exist by now.
        auto& character = root.AddComponent<CharacterComponent>();
        // Set after the component is added, so the id is in place by the first frame but not while
        // the component is being added.
        character.characterId = id;
        return character;
    }
};

TEST_F(CharacterTest, FacesItsWalkingDirectionReportsItsSpeedAndSortsByHeight)
{
    CharacterComponent& mira = MakeCharacter("mira", { -8.0f, 3.0f });
    Step();
    EXPECT_FLOAT_EQ(mira.GetTransform().GetPosition().z, -18.0f);
    mira.MoveTo({ 8.0f, 3.0f }); // above the obstacle? no: y = 3 runs through it, so the walk bends
    StepSeconds(0.5);
    const Engine::NavAgent& agent = *mira.agent;
    EXPECT_NEAR(mira.animator->GetFloat("Speed"), agent.GetCurrentSpeed(), 1e-5f);
    EXPECT_GT(mira.animator->GetFloat("Speed"), 0.5f);
    // The expected turn comes from the agent's current velocity, not from the destination, because
    // the path bends around the obstacle.
    const float expected = CharacterComponent::FacingAngle(agent.GetVelocity());
    EXPECT_NEAR(Yaw(mira.GetSceneObject()), expected, 0.01f);
    EXPECT_NEAR(mira.GetTransform().GetPosition().z, -30.0f + 4.0f * mira.GetPosition().y, 1e-4f);
    // Shadow, body and bubble stay flat on the screen while the root turns.
    for (const char* part : { "Shadow", "Body" }) {
        const glm::quat rotation = mira.GetSceneObject().FindChild(part)->GetTransform().GetRotation();
        // A rotation and its negated quaternion are the same turn, so w may be 1 or -1 for a part
        // that is not turned.
        EXPECT_NEAR(std::abs(rotation.w), 1.0f, 1e-4f) << part;
    }
    // The straight way is 16 units, 8 seconds at speed 2; 20 seconds leave room for the detour.
    StepSeconds(20.0);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(mira.GetPosition().x, 8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(mira.animator->GetFloat("Speed"), 0.0f);
    // Standing still keeps the last turn (the last leg ran right and down to the destination).
    const float lastTurn = Yaw(mira.GetSceneObject());
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Yaw(mira.GetSceneObject()), lastTurn);
    // With x positive and y negative, atan2(x, 2y) lies between 90 and 180, which fits a last leg
    // to the right and down.
    EXPECT_GT(lastTurn, 90.0f);
    EXPECT_FALSE(mira.GetSceneObject().FindChild("Body")->FindComponent<Components::CharacterBodyComponent>()->IsFacingLeft());
}

TEST_F(CharacterTest, ABubbleHidesOnTheFirstFrameAfterItsTime)
{
    CharacterComponent& tobin = MakeCharacter("tobin", { -8.0f, 0.0f });
    Components::CharacterBubbleComponent& bubble = *tobin.bubble;
    Step(); // active without having been shown: it hides itself at once
    EXPECT_FALSE(bubble.GetSceneObject().IsActiveSelf());
    bubble.Show("Hmph.", 2.0f);
    EXPECT_TRUE(bubble.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(bubble.textBubble->GetText(), "Hmph.");
    StepSeconds(1.0);
    bubble.Show("Fine, fine.", 2.0f); // a second line restarts the countdown
    // By now 2.5 seconds have passed since the first line but 1.5 since the second, so a countdown
    // that had not restarted would have closed the bubble.
    StepSeconds(1.5);
    EXPECT_TRUE(bubble.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(bubble.textBubble->GetText(), "Fine, fine.");
    StepSeconds(0.5);
    EXPECT_TRUE(bubble.GetSceneObject().IsActiveSelf()); // exactly at its time, still shown
    Step();
    EXPECT_FALSE(bubble.GetSceneObject().IsActiveSelf());
}

TEST_F(CharacterTest, TheFirstCharacterOfAnIdIsIndexedMovedAndSaved)
{
    // Two characters share the id and stand in opposite corners, so the position tells which of
    // them the manager indexed.
    MakeCharacter("pip", { -8.0f, -8.0f });
    MakeCharacter("pip", { 8.0f, 8.0f });
    Engine::SceneObject& waypointObject = GetScene().CreateObject("Bridge");
    waypointObject.GetTransform().SetPosition({ -8.0f, 8.0f, 0.0f });
    waypointObject.AddComponent<Components::WaypointComponent>().waypointId = "bridge";
    auto& waypoints = GetScene().CreateObject("Waypoints").AddComponent<Managers::WaypointManager>();
    auto& manager = GetScene().CreateObject("Characters").AddComponent<CharacterManager>();
    Step();
    ASSERT_EQ(manager.characters.size(), 1u);
    CharacterComponent* pip = manager.FindById("pip");
    ASSERT_NE(pip, nullptr);
    EXPECT_EQ(pip->GetPosition(), glm::vec2(-8.0f, -8.0f));
    EXPECT_EQ(manager.FindById("hanna"), nullptr);
    ASSERT_NE(waypoints.FindById("bridge"), nullptr);
    EXPECT_EQ(waypoints.FindById("stage"), nullptr);
    pip->MoveTo(*waypoints.FindById("bridge"));
    // 16 units straight up at speed 2 take 8 seconds, so the walk is over within 10.
    StepSeconds(10.0);
    EXPECT_NEAR(pip->GetPosition().y, 8.0f, 1e-3f);
    manager.SaveGameState();
    // One entry for two characters: the second pip is not saved. The text is compared whole, so
    // the walk must end exactly on the waypoint.
    EXPECT_EQ(GetStore().FindString("characterstates"), R"({"items":[{"characterId":"pip","position":{"x":-8,"y":8}}]})");

    // Both characters go, also the one outside the index, so that no pip is left to be found. The
    // pointer pip must not be used after this.
    for (CharacterComponent* character : GetScene().FindAll<CharacterComponent>())
        GetScene().Destroy(character->GetSceneObject());
    Step();
    // The index was filled while the characters still existed; it is rebuilt after the step and
    // before saving, so the save sees an empty list.
    manager.RefreshIndex();
    manager.SaveGameState();
    EXPECT_EQ(GetStore().FindString("characterstates"), R"({"items":[]})");
}

// Adds a manager with one definition, hanna, who is not in the scene, while mira is in the scene
// but has no definition. Loading can so be tested for both cases.
class CharacterRestoreTest : public CharacterTest {
protected:
    CharacterRestoreTest()
    {
        WriteContent("characters/hanna.prefab.json", R"({"root": {"name": "Hanna", "position": [-9, -9, 0],
            "components": [{"type": "NavAgent"}, {"type": "CharacterComponent", "characterId": "hanna"}]}})");
        WriteContent("characters/hanna.json", R"({"type": "CharacterDefinition", "prefab": "characters/hanna.prefab.json"})");
        WriteContent("characters/all.json", R"({"type": "CharacterDefinitions", "items": ["characters/hanna.json"]})");
        // The base constructor reloaded before these files were written, so a second reload comes
        // before the definitions are loaded.
        ReloadContent();
        mira = &MakeCharacter("mira", { -8.0f, -8.0f });
        manager = &GetScene().CreateObject("Characters").AddComponent<CharacterManager>();
        manager->characterDefinitions = GetContent().Load<DataObjects::CharacterDefinitions>("characters/all.json");
        Step();
    }

    CharacterComponent* mira = nullptr;
    CharacterManager* manager = nullptr;
};

TEST_F(CharacterRestoreTest, StoredPositionsComeBackOnWalkableGroundAndMissingCharactersAreBuilt)
{
    EXPECT_TRUE(manager->IsValid("hanna"));
    // Being valid depends on the definitions, not on standing in the scene.
    EXPECT_FALSE(manager->IsValid("mira"));
    // Mira's entry has a field more than the save writes and still loads; ghost has neither a
    // character in the scene nor a definition.
    GetStore().SetString("characterstates", R"({"items":[
        {"characterId":"mira","position":{"x":1,"y":0.5},"mood":"happy"},
        {"characterId":"hanna","position":{"x":-7,"y":6}},
        {"characterId":"ghost","position":{"x":0,"y":9}}]})");
    manager->LoadGameState();
    // Inside the obstacle: moved to its nearest edge.
    EXPECT_NEAR(mira->GetPosition().x, 5.0f, 0.01f);
    // The point moves 4 units to the right, from (1, 0.5) to (5, 0.5), and keeps its height.
    EXPECT_NEAR(mira->GetPosition().y, 0.5f, 0.01f);
    // Hanna is not in the scene: built from her definition (and not indexed), then placed.
    Engine::SceneObject* hanna = GetScene().FindObjectByName("Hanna");
    ASSERT_NE(hanna, nullptr);
    // The stored place replaces the prefab's own (-9, -9). It is walkable, so it is taken over
    // exactly.
    EXPECT_EQ(glm::vec2(hanna->GetTransform().GetPosition()), glm::vec2(-7.0f, 6.0f));
    EXPECT_EQ(manager->FindById("hanna"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "mira"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "null"));

    // Far off the map: onto the map's edge.
    GetStore().SetString("characterstates", R"({"items":[{"characterId":"mira","position":{"x":5000,"y":-2}}]})");
    manager->LoadGameState();
    EXPECT_NEAR(mira->GetPosition().x, 10.0f, 0.01f);
}

TEST_F(CharacterRestoreTest, UnreadableStatesWarnAndLeaveTheCharactersWhereTheyStand)
{
    // Four ways to be unreadable: broken JSON, a word as a coordinate, items that are not a list,
    // and 1e39, which is valid JSON but above the largest float, about 3.4e38.
    const char* bad[] = { "][", R"({"items":[{"characterId":"mira","position":{"x":"left","y":0}}]})", R"({"items":"mira"})",
                          R"({"items":[{"characterId":"mira","position":{"x":1e39,"y":0}}]})" };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        GetStore().SetString("characterstates", text);
        manager->LoadGameState();
        EXPECT_EQ(mira->GetPosition(), glm::vec2(-8.0f, -8.0f));
    }
    // A coordinate no float can hold is out of range, so every one of them is unreadable.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Failed to deserialize characterstates"), 4);
}

} // namespace
} // namespace Modules::Game::Character
