/*
 * Feeds small JSON documents to the content loader and compares the outcome as text. Before each
 * test the fixture writes a Flower item class with three tiers, so that slots and layouts have
 * something to refer to. A helper then writes one document, loads it and returns either the
 * loader's message or a fixed word for success. One test walks a table of bad documents and checks
 * how each message begins, while the other loads values that lie on the permitted side of the
 * limits.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/LoadError.h"

#include <gmock/gmock.h>

namespace Modules::Game::Merge {
namespace {

using ::testing::StartsWith;

// Content that the board cannot play with is refused when it loads, with the file, the JSON path and
// what was expected, instead of misbehaving later (a level gained every frame, a negative count of
// items asked for, a generator that never stops).
class MergeDefinitionRulesTest : public Testing::RuntimeFixture {
protected:
    // Runs afresh for each test, because gtest builds a new fixture object every time. The number
    // of tiers matters: three tiers are what make "a level from 1 to 3 of Flower" the expected
    // text in the slot and layout rows.
    MergeDefinitionRulesTest()
    {
        WriteContent("MergeResources/Flower.json", R"({"type": "ResourceClass", "name": "Flower", "tiers": [
            {"sprite": "emoji:🌱", "xpByMerge": 1}, {"sprite": "emoji:🌷", "xpByMerge": 2},
            {"sprite": "emoji:💐", "xpByMerge": 3}]})");
    }

    // Reports a refused document as its message and an accepted one as "loaded", so both outcomes
    // can be compared as strings. Only a load error is caught; an exception of another type leaves
    // the helper and fails the test.
    std::string LoadError(const std::string& file, const std::string& text)
    {
        WriteContent(file, text);
        try {
            // The same paths are written many times with different text, so the load has to see
            // the text just written and not the content of an earlier call.
            ReloadContent().Load(file);
        } catch (const Engine::LoadError& error) {
            return error.what();
        }
        // No expected message begins with this word, so a bad document that is accepted after all
        // fails its row in the table.
        return "loaded";
    }
};

// One row of the table. Bare pointers are enough because the rows are filled from string literals,
// which live as long as the program.
struct Case {
    const char* file;
    const char* text;
    const char* error; // the start of the message: file, JSON path and what was expected
};

// Leaving a field out can count as much as a wrong value: a level table without "levels" gets the
// message of an empty list, and a level without "requiredXP" gets the message of 0 or -5. Other
// fields may be left out, as in the slot whose first goal names just its class: the loader passes
// that goal and faults /goals/1.
TEST_F(MergeDefinitionRulesTest, BadDefinitionsAreContentErrorsNamingFileAndPath)
{
    // The paths count from 0. With levels of 10 and 0 XP the first row passes and the error names
    // /levels/1/requiredXP. In the first starter layout the entry with an empty resourceName
    // passes too, so the error is at index 1, where level 99 is beyond Flower's three tiers. A
    // resourceName has to be the name of an item class: "../merge/Starter" is refused with the
    // same message as the unknown "Nope".
    const Case cases[] = {
        // Level tables.
        { "merge/Levels.json", R"({"type": "MergeLevelDefinitions", "levels": []})",
          "merge/Levels.json: /levels: expected at least one row" },
        { "merge/Levels.json", R"({"type": "MergeLevelDefinitions"})",
          "merge/Levels.json: /levels: expected at least one row" },
        { "merge/Levels.json", R"({"type": "MergeLevelDefinitions", "levels": [{"requiredXP": 10}, {"requiredXP": 0}]})",
          "merge/Levels.json: /levels/1/requiredXP: expected an XP above 0" },
        { "merge/Levels.json", R"({"type": "MergeLevelDefinitions", "levels": [{"requiredXP": -5}]})",
          "merge/Levels.json: /levels/0/requiredXP: expected an XP above 0" },
        { "merge/Levels.json", R"({"type": "MergeLevelDefinitions", "levels": [{"coinReward": 5}]})",
          "merge/Levels.json: /levels/0/requiredXP: expected an XP above 0" },
        { "merge/Levels.json", R"({"type": "MergeLevelDefinitions", "levels": [{"requiredXP": 5, "coinReward": -1}]})",
          "merge/Levels.json: /levels/0/coinReward: expected a reward of 0 coins or more" },
        // Order slots.
        { "merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "goals": []})",
          "merge/Slot.json: /goals: expected at least one goal" },
        { "merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "goals": [
              {"resourceClass": "MergeResources/Flower.json", "requiredAmount": -2}]})",
          "merge/Slot.json: /goals/0/requiredAmount: expected an amount above 0" },
        { "merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "goals": [
              {"resourceClass": "MergeResources/Flower.json", "requiredAmount": 0}]})",
          "merge/Slot.json: /goals/0/requiredAmount: expected an amount above 0" },
        { "merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "goals": [
              {"resourceClass": "MergeResources/Flower.json"},
              {"resourceClass": "MergeResources/Flower.json", "levelOfResource": 4}]})",
          "merge/Slot.json: /goals/1/levelOfResource: expected a level from 1 to 3 of Flower" },
        { "merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "goals": [
              {"resourceClass": "MergeResources/Flower.json", "levelOfResource": 0}]})",
          "merge/Slot.json: /goals/0/levelOfResource: expected a level from 1 to 3 of Flower" },
        { "merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "goals": [{"resourceClass": null}]})",
          "merge/Slot.json: /goals/0/resourceClass: expected an item class" },
        { "merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "goals": [
              {"resourceClass": "MergeResources/Flower.json", "givenDreamPoints": -3}]})",
          "merge/Slot.json: /goals/0/givenDreamPoints: expected a reward of 0 dream points or more" },
        { "merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "refillTime": -1, "goals": [
              {"resourceClass": "MergeResources/Flower.json"}]})",
          "merge/Slot.json: /refillTime: expected a time of 0 seconds or more" },
        // Starter layouts.
        { "merge/Starter.json", R"({"type": "MergeTileMapData", "instantiatedResources": [
              {"resourceName": ""}, {"resourceName": "Flower", "level": 99}]})",
          "merge/Starter.json: /instantiatedResources/1/level: expected a level from 1 to 3 of Flower" },
        { "merge/Starter.json", R"({"type": "MergeTileMapData", "instantiatedResources": [
              {"resourceName": "Flower", "level": -1}]})",
          "merge/Starter.json: /instantiatedResources/0/level: expected a level from 1 to 3 of Flower" },
        { "merge/Starter.json", R"({"type": "MergeTileMapData", "instantiatedResources": [
              {"resourceName": "Nope", "level": 1}]})",
          "merge/Starter.json: /instantiatedResources/0/resourceName: expected the name of an item class" },
        { "merge/Starter.json", R"({"type": "MergeTileMapData", "instantiatedResources": [
              {"resourceName": "../merge/Starter", "level": 1}]})",
          "merge/Starter.json: /instantiatedResources/0/resourceName: expected the name of an item class" },
        { "merge/Starter.json", R"({"type": "MergeTileMapData", "instantiatedResources": [
              {"resourceName": "Flower", "level": 1, "resourcesInHold": -4}]})",
          "merge/Starter.json: /instantiatedResources/0/resourcesInHold: expected a count of 0 or more" },
        // Item classes.
        { "MergeResources/Pot.json", R"({"type": "ResourceClass", "name": "Pot", "tiers": [
              {"isSource": true, "timeRequiredToProduce": 0}]})",
          "MergeResources/Pot.json: /tiers/0/timeRequiredToProduce: expected a time above 0 seconds" },
        { "MergeResources/Pot.json", R"({"type": "ResourceClass", "name": "Pot", "tiers": [{"xpByMerge": -1}]})",
          "MergeResources/Pot.json: /tiers/0/xpByMerge: expected an XP of 0 or more" },
        { "MergeResources/Pot.json", R"({"type": "ResourceClass", "name": "Vase", "tiers": [{}]})",
          "MergeResources/Pot.json: /name: expected the file's own name \"Pot\"" },
        // Timings and hold times authored on the board's components.
        { "prefabs/Board.prefab.json", R"({"root": {"name": "b", "components": [{"type": "Supply", "rechargeRate": 0}]}})",
          "prefabs/Board.prefab.json: /root/components/0/rechargeRate: expected a time above 0 seconds" },
        { "prefabs/Board.prefab.json", R"({"root": {"name": "b", "components": [{"type": "Supply", "maxItemCap": -1}]}})",
          "prefabs/Board.prefab.json: /root/components/0/maxItemCap: expected a count of 0 or more" },
        { "prefabs/Board.prefab.json",
          R"({"root": {"name": "b", "components": [{"type": "MergeGameManager", "holdTimeBeforeGrabbing": -0.5}]}})",
          "prefabs/Board.prefab.json: /root/components/0/holdTimeBeforeGrabbing: expected a hold time of 0 seconds or more" },
        // Currencies.
        { "definitions/Currencies.json", R"({"type": "CurrencyDefinitions", "items": [{"currencyId": 1, "defaultAmount": -5}]})",
          "definitions/Currencies.json: /items/0/defaultAmount: expected an amount of 0 or more" },
    };
    for (const Case& item : cases) {
        // Many rows share a file name, so a failure prints the JSON text to tell which row it came
        // from.
        SCOPED_TRACE(item.text);
        // An EXPECT lets the remaining rows run after a failure. Only the start is compared, so
        // the loader may add detail after the expected part.
        EXPECT_THAT(LoadError(item.file, item.text), StartsWith(item.error));
        // Takes the row's document away so that it is not lying in the content folder when the
        // next row loads. Flower.json is not written by any row and therefore stays for the whole
        // loop.
        std::filesystem::remove(GetContentRoot() / item.file);
    }
}

// The counterpart of the table above: it guards against rules that are too strict, such as
// refusing a 0 where 0 is allowed.
TEST_F(MergeDefinitionRulesTest, SoundDefinitionsAtTheEdgesOfTheRulesLoad)
{
    // 1 is the lowest whole XP above 0. The row has no coinReward, which is accepted.
    EXPECT_EQ(LoadError("merge/Levels.json", R"({"type": "MergeLevelDefinitions", "levels": [{"requiredXP": 1}]})"),
              "loaded");
    // Three limits at once: no refill time, the last of Flower's three tiers and the smallest
    // amount that can be asked for.
    EXPECT_EQ(LoadError("merge/Slot.json", R"({"type": "MergeQuestSlotScriptable", "refillTime": 0, "goals": [
                  {"resourceClass": "MergeResources/Flower.json", "levelOfResource": 3, "requiredAmount": 1}]})"),
              "loaded");
    // An entry with an empty name needs no level. A sourceLifeTime of -1 is accepted, unlike a
    // negative resourcesInHold, which the table expects to be refused.
    EXPECT_EQ(LoadError("merge/Starter.json", R"({"type": "MergeTileMapData", "instantiatedResources": [
                  {"resourceName": ""}, {"resourceName": "Flower", "level": 3, "sourceLifeTime": -1}]})"),
              "loaded");
    // A hold time may be 0, whereas rechargeRate and timeRequiredToProduce have to be above 0.
    EXPECT_EQ(LoadError("prefabs/Board.prefab.json",
                        R"({"root": {"name": "b", "components": [{"type": "MergeGameManager", "holdTimeBeforeGrabbing": 0}]}})"),
              "loaded");
}

} // namespace
} // namespace Modules::Game::Merge
