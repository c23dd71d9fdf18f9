/*
 * Sets up tests of the quest story: Start builds the managers over a given story on one scene
 * object, and tests then reach them through the raw pointers kept here. A second Start destroys
 * that object and builds a new set while the store stays as it was, so a test can look at what
 * outlives a restart. LoadUi generates the prefab that supplies the popup and screen managers. The
 * pointers are null until Start has run, and each Start replaces them.
 */
#pragma once

#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "framework/currency/data_objects/CurrencyDefinitions.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_state/GameStateManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/screens/ScreenManager.h"
#include "game/quest_system/managers/QuestChapterStateManager.h"
#include "game/quest_system/managers/QuestManager.h"
#include "game/quest_system/managers/QuestStateManager.h"
#include "support/StoryBuilder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Testing::Story {

using Modules::Game::QuestSystem::DataObjects::QuestManagerState;

// The story's managers on one scene object, with dream points (currency 2, 100 to start) and a popup
// manager without templates (tests play the popups' part by calling the manager). Every state change
// is recorded as "From>To".
class StoryFixture : public RuntimeFixture {
protected:
    StoryFixture()
    {
        auto definitions = std::make_shared<Modules::Framework::Currency::DataObjects::CurrencyDefinitions>();
        definitions->Add({ 2, "Dream points", "DREAM", "", 100, 0 });
        currencyDefinitions = definitions;
        Engine::Input::Install(GetRuntime());
    }
    // Runs before the base destructor, so the input is reset while the runtime it was installed on
    // still exists.
    ~StoryFixture() override { Engine::Input::Reset(); }

    // Builds the managers over the story (a fresh "start of the game" on the same store). The popup
    // and screen managers know the game's own templates at the given content paths.
    void Start(std::shared_ptr<QuestChapterCollection> newStory, std::vector<std::string> popupPaths = {},
               std::vector<std::string> screenPaths = {})
    {
        story = std::move(newStory);
        // Null only before the first Start. From the destruction on, the manager pointers are
        // stale until they are assigned again below.
        if (holder)
            GetScene().Destroy(*holder);
        Step();
        holder = &GetScene().CreateObject("Story");
        currencies = &holder->AddComponent<Modules::Framework::Currency::Managers::CurrencyManager>();
        currencies->currencyDefinitions = currencyDefinitions;
        quests = &holder->AddComponent<Modules::Game::QuestSystem::Managers::QuestStateManager>();
        chapters = &holder->AddComponent<Modules::Game::QuestSystem::Managers::QuestChapterStateManager>();
        quests->questChapterCollection = story;
        chapters->questChapterCollection = story;
        // These two managers come from a prefab instead of AddComponent because their template
        // lists are filled from its JSON.
        Engine::SceneObject& ui = GetScene().Instantiate(*LoadUi(popupPaths, screenPaths), holder);
        popups = ui.FindComponent<::Framework::UI::Popups::PopupManager>();
        screens = ui.FindComponent<Modules::Framework::UI::Screens::ScreenManager>();
        holder->AddComponent<Modules::Framework::Localization::LocalizationManager>();
        gameState = &holder->AddComponent<Modules::Framework::GameState::Managers::GameStateManager>();
        manager = &holder->AddComponent<Modules::Game::QuestSystem::Managers::QuestManager>();
        manager->questChapterCollection = story;
        // Subscribed before the first frame, so the changes made while loading are recorded too
        // and have to be dropped below.
        stateSubscription = manager->onStateChange.Subscribe(
            [this](const Modules::Game::QuestSystem::Events::QuestManagerStateChangeEvent& change) {
                changes.push_back(Modules::Game::QuestSystem::DataObjects::GetStateName(change.statePrevious) + ">" +
                                  Modules::Game::QuestSystem::DataObjects::GetStateName(change.stateCurrent));
            });
        Step(); // first frames: the game state loads
        // Drops the changes and log lines of the start itself, so a test sees only what it causes.
        changes.clear();
        log.Clear();
    }

    // A template holding a popup and a screen manager; the game's templates are copied into the
    // fixture's content folder at the same paths.
    std::shared_ptr<const Engine::Prefab> LoadUi(const std::vector<std::string>& popupPaths,
                                                 const std::vector<std::string>& screenPaths)
    {
        // Copies the files and returns their paths as the inside of a JSON array: a.json and
        // b.json give "a.json", "b.json", and no paths give an empty text, hence []. Paths go in
        // unescaped, so they must hold no quotes or backslashes.
        auto list = [this](const std::vector<std::string>& paths) {
            std::string text;
            for (const std::string& path : paths) {
                std::ifstream file(std::filesystem::path(LB_SOURCE_DIR) / "content" / path);
                std::stringstream copy;
                copy << file.rdbuf();
                WriteContent(path, copy.str());
                text += (text.empty() ? "\"" : ", \"") + path + "\"";
            }
            return text;
        };
        const std::string popupList = list(popupPaths);
        const std::string screenList = list(screenPaths);
        // The counter goes up before the name is built, so the first file is ui1.prefab.json and a
        // later Start writes ui2 instead of overwriting it. The load below uses the same number,
        // after a reload that follows all the writes.
        WriteContent("ui" + std::to_string(++uiCount) + ".prefab.json",
                     R"({"root": {"name": "UI", "components": [{"type": "PopupManager", "popupPrefabs": [)" + popupList +
                         R"(]}, {"type": "ScreenManager", "screenPrefabs": [)" + screenList + "]}]}}");
        return ReloadContent().Load<Engine::Prefab>("ui" + std::to_string(uiCount) + ".prefab.json");
    }

    int DreamPoints() const { return currencies->GetAmount(2); }
    // The marker lets a test tell a missing key from one stored with an empty text.
    std::string Stored(const char* key) { return GetStore().FindString(key).value_or("<absent>"); }

    std::shared_ptr<QuestChapterCollection> story;
    std::shared_ptr<const Modules::Framework::Currency::DataObjects::CurrencyDefinitions> currencyDefinitions;
    Engine::SceneObject* holder = nullptr;
    Modules::Framework::Currency::Managers::CurrencyManager* currencies = nullptr;
    Modules::Game::QuestSystem::Managers::QuestStateManager* quests = nullptr;
    Modules::Game::QuestSystem::Managers::QuestChapterStateManager* chapters = nullptr;
    ::Framework::UI::Popups::PopupManager* popups = nullptr;
    Modules::Framework::UI::Screens::ScreenManager* screens = nullptr;
    int uiCount = 0;
    Modules::Framework::GameState::Managers::GameStateManager* gameState = nullptr;
    Modules::Game::QuestSystem::Managers::QuestManager* manager = nullptr;
    std::vector<std::string> changes;
    // Declared after changes and so destroyed before it; the callback writes into that vector.
    Engine::Subscription stateSubscription;
};

} // namespace Testing::Story
