/*
 * Runs the content validator over a temporary copy of the shipped content, to which a story of
 * three quests, its character and its texts in three languages are added. The untouched copy must
 * give no problems, which is the ground the table of broken cases stands on: each case edits the
 * copy through the fixture's helpers, and one line of the resulting report must contain the
 * expected text. The fixture is built anew for each test and removes its folder afterwards, so
 * edits reach neither the shipped files nor the next test.
 */
#include "support/RuntimeFixture.h"
#include "tools/validate/ContentValidator.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace {

using Lanternbrook::Validate::ContentReport;
using Lanternbrook::Validate::ContentValidator;
using Json = nlohmann::ordered_json;

// Only read, as the source of the copy; the edits go to the fixture's root.
const std::filesystem::path ShippedContent = std::filesystem::path(LB_SOURCE_DIR) / "content";

// A small story of its own, told in the shipped world, so each case can break one thing in it.
const char* const TestStory = R"({
  "type": "QuestChapterCollection",
  "chapters": [{
    "type": "QuestChapterDefinition", "chapterId": "check1", "title": "check_title", "subTitle": "check_title",
    "slug": "check_line", "thumbnail": "emoji:🏮",
    "quests": [
      { "type": "QuestDefinition", "questId": "check_intro", "questType": "Hidden",
        "steps": [
          { "type": "QuestStepStory", "characterLeft": "story/check_mira.json", "characterLeftMood": "happy",
            "speaker": "SpeakerLeft", "locaKey": "check_line" },
          { "type": "QuestStepMoveCamera", "targetId": "Waypoint_well" },
          { "type": "QuestStepDelay", "delay": 0.5 }
        ] },
      { "type": "QuestDefinition", "questId": "check_bench", "title": "check_title", "slug": "check_line",
        "thumbnail": "emoji:🪑", "costs": { "currencyId": 2, "amount": 10 },
        "steps": [
          { "type": "QuestStepMoveCharacter", "characterId": "mira", "targetId": "well" },
          { "type": "QuestStepPlaceObject", "targetId": "Waypoint_bench", "objectPrefab": "decorations/templates/Bench.prefab.json",
            "objectName": "CheckBench", "decorationId": "check_bench", "variantId": 0 },
          { "type": "QuestStepChooseOption", "targetName": "CheckBench" },
          { "type": "QuestStepBubble", "characterId": "mira", "locaKey": "check_line", "duration": 3 }
        ] },
      { "type": "QuestDefinition", "questId": "check_garden", "title": "check_title", "slug": "check_line",
        "thumbnail": "emoji:🌷", "questUnlockCondition": "UnlockOnComplete", "unlockOnComplete": ["check_bench"],
        "costs": { "currencyId": 2, "amount": 30 },
        "steps": [
          { "type": "QuestStepReplaceVariant", "targetId": "CheckBench", "targetVariantId": 2 },
          { "type": "QuestStepFade", "locaKey": "check_line", "duration": 4, "alphaStart": 0, "alphaEnd": 1 },
          { "type": "QuestStepUnlockRoom", "roomId": "garden" }
        ] }
    ]
  }]
})";

// The only portrait is for "happy", the mood the story's first step asks for, so any other mood in
// that step has no picture. The name is a text key, which the fixture adds to each language.
const char* const TestCharacter = R"({
  "type": "QuestCharacterDefinition", "name": "check_title",
  "images": [ { "mood": "happy", "image": "emoji:👩‍🦰", "gray": "emoji:👩‍🦰?gray=1" } ]
})";

// The members are public because the case lambdas and RemoveText work on the fixture from outside
// the class.
class ContentValidatorTest : public ::testing::Test {
public:
    // The copy has to come first: the language collections edited further down are shipped files
    // and must already be in root.
    ContentValidatorTest() : root(Testing::MakeTempFolder("validate"))
    {
        std::filesystem::copy(ShippedContent, root, std::filesystem::copy_options::recursive);
        // Parsing the text instead of writing it raw makes a slip in the literal throw here,
        // before any check runs.
        Write("story/check_story.json", Json::parse(TestStory));
        Write("story/check_mira.json", Json::parse(TestCharacter));
        for (const char* code : { "en", "de", "es" }) {
            // The code is wrapped in a string so that the comparison is by content and not by
            // pointer.
            const std::string language = std::string(code) == "en" ? "English" : std::string(code) == "de" ? "German"
                                                                                                           : "Spanish";
            // Item 0 is check_title and item 1 is check_line, in every language. Cases rely on
            // this order: one erases item 1, another appends and expects its text at /items/2.
            Write(std::string("loca/") + code + "/check.json",
                  Json{ { "type", "LocalizationCatalogue" },
                        { "language", language },
                        { "items", Json::array({ Json{ { "locaKey", "check_title" }, { "locaValue", std::string("Title ") + code } },
                                                 Json{ { "locaKey", "check_line" }, { "locaValue", std::string("Line ") + code } } }) } });
            // A collection lists its catalogues by their path from the content root, so the new
            // file is entered there as well.
            Edit(std::string("loca/") + code + "/collection.json",
                 [code](Json& collection) { collection["catalogues"].push_back(std::string("loca/") + code + "/check.json"); });
        }
    }
    ~ContentValidatorTest() override { std::filesystem::remove_all(root); }

    // Throws on a missing or malformed file, which ends the test with an exception instead of a
    // failed expectation.
    Json Read(const std::string& path) { return Json::parse(std::ifstream(root / path)); }
    // Replaces the whole file. It can only produce well-formed JSON, so the case that needs a
    // broken file writes its text to the path directly.
    void Write(const std::string& path, const Json& value)
    {
        // An output stream creates the file but not the folders above it.
        std::filesystem::create_directories((root / path).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(root / path) << value.dump(2);
    }
    // Reads, changes and rewrites the whole document. The ordered JSON type keeps the fields in
    // their order, so only the changed part differs in content.
    void Edit(const std::string& path, const std::function<void(Json&)>& change)
    {
        Json value = Read(path);
        change(value);
        Write(path, value);
    }
    void EditStory(const std::function<void(Json&)>& change) { Edit("story/check_story.json", change); }

    // Checks the copy as it stands now, so edits must be made before the call. A report without
    // problems gives an empty list.
    std::vector<std::string> Lines()
    {
        const ContentReport report = ContentValidator::Check(root);
        std::vector<std::string> lines;
        for (const auto& problem : report.problems)
            lines.push_back(problem.ToLine());
        return lines;
    }

    std::filesystem::path root;
};

// The baseline for the broken cases: a problem already in the unbroken copy would show up in their
// reports too.
TEST_F(ContentValidatorTest, TheShippedContentWithAWholeSmallStoryIsClean)
{
    const ContentReport report = ContentValidator::Check(root);
    EXPECT_THAT(report.problems, ::testing::IsEmpty()) << (report.problems.empty() ? "" : report.problems.front().ToLine());
    EXPECT_THAT(report.SummaryLine(), ::testing::StartsWith("content ok: "));
    // The added story alone brings three quests (check_intro, check_bench and check_garden); the
    // shipped content may bring more.
    EXPECT_GE(report.summary.quests, 3);
}

// Each case breaks one thing; the report names the file and the JSON path of it.
struct BrokenCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    std::function<void(ContentValidatorTest&)> breakIt;
    // Matched as a substring, so a case may leave out the file name or the end of the message.
    const char* expectedLine; // a part of one reported line
};

// GoogleTest finds this overload by argument lookup and prints the case's name; without it, it
// would dump the bytes of the struct.
void PrintTo(const BrokenCase& brokenCase, std::ostream* out) { *out << brokenCase.name; }

// Adds the parameter through WithParamInterface, since the fixture already derives from
// ::testing::Test and TestWithParam would bring in a second one.
class BrokenContentTest : public ContentValidatorTest, public ::testing::WithParamInterface<BrokenCase> {};

// Takes the text out of every catalogue of the language.
void RemoveText(ContentValidatorTest& test, const std::string& code, const std::string& key)
{
    // Edit rewrites files that already exist and adds none, so the folder's entries stay the same
    // during the walk.
    for (const auto& entry : std::filesystem::directory_iterator(test.root / "loca" / code))
        test.Edit("loca/" + code + "/" + entry.path().filename().string(), [&](Json& catalogue) {
            // A file without an item list is written back with its content unchanged.
            if (!catalogue.contains("items"))
                return;
            Json& items = catalogue["items"];
            // Goes backwards so that an erase does not shift the items still to be visited. With
            // three items the indexes are 2, 1, 0; with none the loop is not entered, and the
            // unsigned index is never used after wrapping.
            for (size_t i = items.size(); i-- > 0;)
                if (items[i].value("locaKey", "") == key)
                    items.erase(i);
        });
}

// Indexes count from 0 as in the reported paths: Step(s, 1, 3) is /chapters/0/quests/1/steps/3,
// the bubble of check_bench. The result refers into the story, so assigning to it changes the
// document.
Json& Step(Json& story, size_t quest, size_t step) { return story["chapters"][0]["quests"][quest]["steps"][step]; }
// Assigning to a field the quest lacks adds it; ImplicitQuestInPlay uses this to give check_bench
// an unlock condition.
Json& Quest(Json& story, size_t quest) { return story["chapters"][0]["quests"][quest]; }

// Quest 0 is check_intro, 1 is check_bench and 2 is check_garden. A change to TestStory that moves
// a quest or step moves the indexes in the edits and in the expected paths alike.
const BrokenCase BrokenCases[] = {
    { "UnknownCameraTarget",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 0, 1)["targetId"] = "Nowhere"; }); },
      "story/check_story.json: /chapters/0/quests/0/steps/1/targetId: expected the name of an object on the map (\"Nowhere\" is none)" },
    { "UnknownWaypoint",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 1, 0)["targetId"] = "moon"; }); },
      "/chapters/0/quests/1/steps/0/targetId: expected a waypoint of the map (\"moon\" is none)" },
    { "UnknownCharacter",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 1, 3)["characterId"] = "ghost"; }); },
      "/chapters/0/quests/1/steps/3/characterId: expected a character of the map (\"ghost\" is none)" },
    { "UnknownRoom",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 2, 2)["roomId"] = "attic"; }); },
      "/chapters/0/quests/2/steps/2/roomId: expected a room of the map (\"attic\" is none)" },
    { "LookOutOfRange",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 2, 0)["targetVariantId"] = 3; }); },
      "/chapters/0/quests/2/steps/0/targetVariantId: expected a look from 0 to 2 of \"CheckBench\"" },
    { "PlacedTemplateWithoutDecoration",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 1, 1)["objectPrefab"] = "characters/Pip.prefab.json"; }); },
      "/chapters/0/quests/1/steps/1/objectPrefab: expected a decoration template" },
    { "MissingGermanText",
      [](auto& test) {
          // Takes check_line out of the German texts only; the English and Spanish ones keep it,
          // so the message must name German.
          test.Edit("loca/de/check.json", [](Json& c) { c["items"].erase(1); });
      },
      "story/check_story.json: /chapters/0/quests/0/steps/0/locaKey: expected \"check_line\" in the German texts" },
    { "TextOnlyInSpanish",
      [](auto& test) {
          test.Edit("loca/es/check.json", [](Json& c) { c["items"].push_back({ { "locaKey", "check_extra" }, { "locaValue", "¡Hola!" } }); });
      },
      "loca/es/check.json: /items/2: expected \"check_extra\" also in the English texts" },
    { "UnreachableQuest",
      [](auto& test) { test.EditStory([](Json& s) { Quest(s, 2)["unlockOnComplete"] = Json::array({ "check_garden" }); }); },
      "/chapters/0/quests/2/questUnlockCondition: expected a quest the story can reach (no rule unlocks \"check_garden\"" },
    { "ImplicitQuestInPlay",
      [](auto& test) { test.EditStory([](Json& s) { Quest(s, 1)["questUnlockCondition"] = "UnlockImplicit"; }); },
      "no rule unlocks \"check_bench\", so chapter \"check1\" never completes" },
    { "UnknownRequiredQuest",
      [](auto& test) { test.EditStory([](Json& s) { Quest(s, 2)["unlockOnComplete"] = Json::array({ "check_bnech" }); }); },
      "/chapters/0/quests/2/unlockOnComplete/0: expected the id of a quest of the story (\"check_bnech\" is none)" },
    { "PriceBeyondTheWallet",
      [](auto& test) { test.EditStory([](Json& s) { Quest(s, 2)["costs"]["amount"] = 100000; }); },
      "/chapters/0/quests/2/costs/amount: expected a price the wallet can hold" },
    { "PriceNoOrderCanEarn",
      [](auto& test) {
          // Takes the reward from every goal in the three slots, so none of them pays towards the
          // price of 10 that check_bench asks.
          for (const char* slot : { "merge/OrderSlotA.json", "merge/OrderSlotB.json", "merge/OrderSlotC.json" })
              test.Edit(slot, [](Json& s) {
                  for (Json& goal : s["goals"])
                      goal["givenDreamPoints"] = 0;
              });
      },
      "/chapters/0/quests/1/costs/amount: expected a price the orders can earn" },
    { "DuplicateQuestId",
      [](auto& test) { test.EditStory([](Json& s) { Quest(s, 2)["questId"] = "check_bench"; }); },
      "/chapters/0/quests/2/questId: expected a quest id used once (\"check_bench\" is taken)" },
    { "DelayThatLooksLikeAHang",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 0, 2)["delay"] = 600; }); },
      "/chapters/0/quests/0/steps/2/delay: expected a time from 0 to 60 seconds" },
    { "MoodWithoutPortrait",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 0, 0)["characterLeftMood"] = "sleepy"; }); },
      "/chapters/0/quests/0/steps/0/characterLeftMood: expected a mood that story/check_mira.json has a portrait for" },
    { "ChoiceWithoutLooks",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 1, 2)["targetName"] = "Waypoint_well"; }); },
      "/chapters/0/quests/1/steps/2/targetName: expected an object with a decoration (\"Waypoint_well\" has none)" },
    { "OrderForALevelThatDoesNotExist",
      [](auto& test) { test.Edit("merge/OrderSlotA.json", [](Json& s) { s["goals"][0]["levelOfResource"] = 42; }); },
      "merge/OrderSlotA.json: /goals/0/levelOfResource: expected a level from 1 to" },
    { "FieldOfTheWrongKind",
      [](auto& test) { test.EditStory([](Json& s) { Step(s, 0, 2)["delay"] = "soon"; }); },
      "story/check_story.json: /chapters/0/quests/0/steps/2/delay: expected a number" },
    { "TesterQuestWithoutText",
      [](auto& test) {
          test.EditStory([](Json& s) {
              // A copy, not a reference: the changes below must leave the story's own chapter as
              // it is.
              Json chapter = s["chapters"][0];
              // The copied chapter and quest get ids of their own, so the repeated ids do not add
              // a second fault to the case.
              chapter["chapterId"] = "check_testers";
              // Keeps check_bench alone, whose step 3 is the bubble with a text key; that quest is
              // therefore at index 0 in the expected path.
              chapter["quests"] = Json::array({ Quest(s, 1) });
              chapter["quests"][0]["questId"] = "check_tester_quest";
              // A key that none of the catalogues written by the fixture contains.
              chapter["quests"][0]["steps"][3]["locaKey"] = "check_nowhere";
              s["developerChapters"] = Json::array({ chapter });
          });
      },
      "story/check_story.json: /developerChapters/0/quests/0/steps/3/locaKey: expected \"check_nowhere\" in the English texts" },
    // A text the game's code asks for (its key is in the code's list), missing in one language or in all.
    { "CodeTextMissingInOneLanguage",
      [](auto& test) { RemoveText(test, "es", "tutorial_welcome"); },
      "loca/es/collection.json: /: expected \"tutorial_welcome\" in the Spanish texts (the game's code shows it)" },
    { "CodeTextMissingEverywhere",
      [](auto& test) {
          // The text goes from all three languages, but the case expects only the German line; one
          // matching line is enough.
          for (const char* code : { "en", "de", "es" })
              RemoveText(test, code, "merge_levelup_level");
      },
      "loca/de/collection.json: /: expected \"merge_levelup_level\" in the German texts (the game's code shows it)" },
    { "FileThatIsNotJson",
      [](auto& test) { std::ofstream(test.root / "story/check_mira.json") << "{ \"type\": \"QuestCharacterDefinition\", "; },
      "story/check_mira.json" },
};

TEST_P(BrokenContentTest, NamesTheProblem)
{
    GetParam().breakIt(*this);
    const std::vector<std::string> lines = Lines();
    // Other lines are allowed beside the expected one, as a single edit can upset several rules.
    // On failure the whole report is printed.
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr(GetParam().expectedLine)))
        << ::testing::PrintToString(lines);
}

// Names each test after its case instead of its index, as in
// Cases/BrokenContentTest.NamesTheProblem/UnknownRoom.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(BrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder is never created inside root. The check has to come back with a report that is not
// clean; an exception out of it would fail the test.
TEST_F(ContentValidatorTest, AFolderThatIsNoContentIsOneProblemNotACrash)
{
    const ContentReport report = ContentValidator::Check(root / "nothing-here");
    EXPECT_FALSE(report.IsClean());
}

} // namespace
