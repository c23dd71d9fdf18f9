#include "support/RuntimeFixture.h"

#include "engine/content/Prefab.h"
#include "framework/currency/managers/CurrencyManager.h"
#include "framework/game_modes/GameModeManager.h"

#include <gtest/gtest.h>

namespace {

using Modules::Framework::Currency::Managers::CurrencyManager;
using Modules::Framework::GameModes::GameModeManager;

// The map's mode among stand-ins for the others, over the balances and the game state manager.
class MainGameModeTest : public Testing::RuntimeFixture {
protected:
    MainGameModeTest()
    {
        for (const char* id : { "login", "quest", "merge" })
            WriteContent(std::string("modes/") + id + ".prefab.json",
                         std::string(R"({"root": {"name": ")") + id +
                             R"(", "components": [{"type": "GameModeBehaviour", "gameModeId": ")" + id + R"("}]}})");
        WriteContent("modes/main.prefab.json", R"({"root": {"name": "main", "components": [
            {"type": "MainGameMode", "gameModeId": "main"}]}})");
        WriteContent("currencies.json", R"({"type": "CurrencyDefinitions", "items": [
            {"currencyId": 1, "name": "Coins"}, {"currencyId": 2, "name": "Dream points"}]})");
        WriteContent("scenes/modes.scene.json", R"({"objects": [
            {"name": "Balances", "components": [{"type": "CurrencyManager", "currencyDefinitions": "currencies.json"}]},
            {"name": "GameState", "components": [{"type": "GameStateManager"}]},
            {"name": "Modes", "components": [{"type": "GameModeManager", "defaultGameModeId": "login",
                "gameModePrefabs": ["modes/login.prefab.json", "modes/main.prefab.json", "modes/quest.prefab.json",
                                    "modes/merge.prefab.json"]}]}]})");
        GetScene().InstantiateRoots(*ReloadContent().Load<Engine::Prefab>("scenes/modes.scene.json"));
        Step(2);
        modes = GetScene().FindFirst<GameModeManager>();
        currencies = GetScene().FindFirst<CurrencyManager>();
    }

    GameModeManager* modes = nullptr;
    CurrencyManager* currencies = nullptr;
};

TEST_F(MainGameModeTest, ComingHomeFromTheStoryOrTheBoardSavesAllGameState)
{
    struct Case {
        const char* from;
        bool isSaved;
    };
    for (const Case c : { Case{ "merge", true }, Case{ "quest", true }, Case{ "login", false } }) {
        GetStore().DeleteAll();
        modes->SwitchTo(c.from);
        currencies->Credit(1, 7);
        modes->SwitchTo("main");
        EXPECT_EQ(GetStore().HasKey(CurrencyManager::PrefsKey), c.isSaved) << "from " << c.from;
    }
}

} // namespace
