/*
 * Lets a script or the player bot work the game from outside: it feeds pointer, wheel and key
 * input to the engine, advances frames, and answers questions about what is on the screen and in
 * the store. Lookups go through the runtime's scenes in order and give points in screen
 * coordinates, ready to be passed back as pointer positions. Input calls do not advance the game
 * themselves; that takes StepFrames. The runtime and store belong to the caller, and the renderer
 * may be null.
 */
#include "app/GameScriptHost.h"

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/PreferenceText.h"
#include "engine/store/StoreJson.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/game_modes/GameModeBehaviour.h"
#include "framework/game_modes/GameModeManager.h"
#include "game/modes/quest/QuestGameModeArgs.h"
#include "game/modes/quest/QuestGameModeStartFirstChapterArgs.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Lanternbrook {
namespace {

// The centre of an object on the screen: its rectangle for user-interface objects, else its position
// seen through the main camera.
std::optional<glm::vec2> ScreenCentre(Engine::SceneObject& object)
{
    // A rectangle without a canvas has no screen position, so it yields nothing instead of falling
    // back to the camera.
    if (auto* rect = object.FindComponent<Engine::RectTransform>()) {
        const Engine::Canvas* canvas = Engine::Canvas::FindCanvasOf(object);
        if (!canvas)
            return std::nullopt;
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre wherever the
        // pivot sits: (100, 40) and (300, 100) give (200, 70).
        const auto corners = rect->GetWorldCorners();
        const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
        return canvas->WorldToScreenPoint(centre);
    }
    const Engine::Camera* camera = Engine::Camera::FindMain();
    if (!camera)
        return std::nullopt;
    return glm::vec2(camera->WorldToScreen(object.GetTransform().GetPosition()));
}

// Climbs to the root first and appends names on the way back, so the path reads from the root
// down. Siblings that share a name share a path.
std::string FullPath(const Engine::SceneObject& object)
{
    return object.GetParent() ? FullPath(*object.GetParent()) + "/" + object.GetName() : object.GetName();
}

// Lists a parent before its children. An inactive object ends its whole branch, as nothing below
// it can be active in the hierarchy.
void CollectActive(const Engine::SceneObject& object, nlohmann::ordered_json& list)
{
    if (!object.IsActiveInHierarchy())
        return;
    list.push_back(FullPath(object));
    for (const Engine::SceneObject* child : object.GetChildren())
        CollectActive(*child, list);
}

} // namespace

void GameScriptHost::StepFrames(int count) { runtime.StepFrames(count); }

double GameScriptHost::GetFrameTime() const { return runtime.GetFrameTime(); }

void GameScriptHost::PointerDown(glm::vec2 position) { Engine::Input::PointerDown(position.x, position.y); }

void GameScriptHost::PointerMove(glm::vec2 position) { Engine::Input::PointerMove(position.x, position.y); }

void GameScriptHost::PointerUp(glm::vec2 position) { Engine::Input::PointerUp(position.x, position.y); }

void GameScriptHost::Wheel(float notches) { Engine::Input::Wheel(notches); }

// An unknown key name returns false before any input is sent.
bool GameScriptHost::PressKey(const std::string& keyName)
{
    const auto key = Engine::FindKeyByName(keyName);
    if (!key)
        return false;
    // The input queue spreads the press and the release over two frames by itself.
    Engine::Input::KeyDown(*key);
    Engine::Input::KeyUp(*key);
    return true;
}

std::optional<glm::vec2> GameScriptHost::FindObjectPoint(const std::string& name)
{
    // "Popup/Wrapper/CloseButton": the first active object named by the first part, then its active
    // children by the others, for objects whose own name is not unique.
    const size_t slash = name.find('/');
    // Without a slash, substr takes the whole name and the loop below does not run.
    const std::string_view first = std::string_view(name).substr(0, slash);
    for (const auto& scene : runtime.GetScenes()) {
        Engine::SceneObject* object = scene->FindObjectByName(first);
        // Here at is the slash before the part being looked up, and the walk ends after the last
        // part or at the first one missing.
        for (size_t at = slash; object && at != std::string::npos;) {
            const size_t next = name.find('/', at + 1);
            // In "Popup/Wrapper/CloseButton" at is 5 and next is 13, so this takes 7 characters
            // from index 6: "Wrapper". The last part has no next slash and runs to the end.
            object = object->FindChild(std::string_view(name).substr(at + 1, next == std::string::npos ? next : next - at - 1));
            // A hidden child counts as missing, because a tap at its position would not reach it.
            if (object && !object->IsActiveInHierarchy())
                object = nullptr;
            at = next;
        }
        // A path that breaks off in one scene is tried again in the next. Once an object is found
        // the search is over, even if it has no point on the screen.
        if (object)
            return ScreenCentre(*object);
    }
    return std::nullopt;
}

// Matches the whole shown text exactly, not a part of it; of several equal labels the first one
// found wins.
std::optional<glm::vec2> GameScriptHost::FindTextPoint(const std::string& text)
{
    for (const auto& scene : runtime.GetScenes())
        for (Engine::Label* label : scene->FindAll<Engine::Label>()) {
            if (!label->IsActiveAndEnabled())
                continue;
            // Rich text is compared without its markup, so the caller passes the words as the
            // player reads them.
            const std::string shown =
                label->IsRichText() ? Engine::RichTextParser::Parse(label->GetText()).GetPlainText() : label->GetText();
            if (shown == text)
                return ScreenCentre(label->GetSceneObject());
        }
    return std::nullopt;
}

bool GameScriptHost::SaveScreenshot(const std::string& path)
{
    // GameRun passes no renderer when the display mode is Null; the result is then false.
    return renderer && renderer->SaveScreenshot(path);
}

bool GameScriptHost::DumpState(const std::string& path)
{
    // The ordered type keeps the keys in the order they are set here, so dumps of two runs compare
    // line by line.
    nlohmann::ordered_json state;
    state["frame"] = Engine::Time::FrameCount();
    state["time"] = Engine::Time::GameTime();
    state["mode"] = GetActiveModeId();
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const auto& scene : runtime.GetScenes())
        for (const Engine::SceneObject* root : scene->GetRoots())
            CollectActive(*root, objects);
    state["objects"] = std::move(objects);
    const Engine::StoreExportResult exported = Engine::ExportStoreJson(store);
    // A failed export writes null for the store, and the rest of the state is still dumped.
    state["store"] = exported.error.empty() ? nlohmann::ordered_json::parse(exported.text) : nlohmann::ordered_json();
    std::ofstream file(path);
    file << state.dump(2) << '\n';
    // A file that could not be opened leaves the stream failed, which makes this false.
    return static_cast<bool>(file);
}

// Searches the entries one by one and returns the value as text; a key that is not stored gives
// nothing, which differs from an empty text.
std::optional<std::string> GameScriptHost::ReadStoreValue(const std::string& key)
{
    for (const Engine::PreferenceEntry& entry : store.Entries())
        if (entry.key == key)
            return Engine::FormatPreferenceValue(entry.value);
    return std::nullopt;
}

// A manager without an active mode does not end the search; the empty string means that no scene
// has one.
std::string GameScriptHost::GetActiveModeId()
{
    for (const auto& scene : runtime.GetScenes())
        if (auto* manager = scene->FindFirst<Modules::Framework::GameModes::GameModeManager>())
            if (auto* mode = manager->FindActiveGameMode())
                return mode->gameModeId;
    return "";
}

// An empty questId starts the first chapter. True means the switch was handed to the manager; the
// id itself is not checked here.
bool GameScriptHost::EnterQuestMode(const std::string& questId)
{
    using Modules::Game::Modes::Quest::QuestGameModeArgs;
    using Modules::Game::Modes::Quest::QuestGameModeStartFirstChapterArgs;
    for (const auto& scene : runtime.GetScenes())
        if (auto* manager = scene->FindFirst<Modules::Framework::GameModes::GameModeManager>()) {
            // The first manager found decides: if it does not know the quest mode, later scenes
            // are not tried.
            if (!manager->Exists("quest"))
                return false;
            std::shared_ptr<Modules::Framework::GameModes::GameModeArgs> args;
            if (questId.empty())
                args = std::make_shared<QuestGameModeStartFirstChapterArgs>();
            else
                args = std::make_shared<QuestGameModeArgs>(questId);
            manager->SwitchTo("quest", std::move(args));
            return true;
        }
    return false;
}

void GameScriptHost::Quit() { runtime.Quit(); }

bool GameScriptHost::IsQuitRequested() const { return runtime.IsQuitRequested(); }

} // namespace Lanternbrook
