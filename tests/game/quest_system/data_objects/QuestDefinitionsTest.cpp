/*
 * Tests quest content both as JSON read by the content loader and as objects built in code with
 * the story builder. The loaded stories pin down how a type name selects a class, which defaults
 * apply to fields left out, how another file is referenced and what a load error says. The built
 * ones pin down lookups by id, access to steps by index, the choice of a portrait and the search
 * for repeated ids. In the loading tests the files are written first and ReloadContent is called
 * afterwards to read them.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/LoadError.h"
#include "game/quest_system/data_objects/QuestChapterCollection.h"
#include "game/quest_system/data_objects/QuestChapterDefinition.h"
#include "game/quest_system/data_objects/QuestCharacterDefinition.h"
#include "game/quest_system/data_objects/QuestDefinition.h"
#include "game/quest_system/data_objects/steps/QuestStepBackground.h"
#include "game/quest_system/data_objects/steps/QuestStepBubble.h"
#include "game/quest_system/data_objects/steps/QuestStepDelay.h"
#include "game/quest_system/data_objects/steps/QuestStepFade.h"
#include "game/quest_system/data_objects/steps/QuestStepMoveCamera.h"
#include "game/quest_system/data_objects/steps/QuestStepPlaceObject.h"
#include "game/quest_system/data_objects/steps/QuestStepReplaceVariant.h"
#include "game/quest_system/data_objects/steps/QuestStepStory.h"
#include "game/quest_system/data_objects/steps/QuestStepUnlockRoom.h"
#include "support/StoryBuilder.h"

#include <gmock/gmock.h>

namespace {

using namespace Modules::Game::QuestSystem::DataObjects;
using namespace Modules::Game::QuestSystem::DataObjects::Steps;
using namespace Testing::Story;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class QuestDefinitionsTest : public Testing::RuntimeFixture {};

// A chapter file with its quests and steps written in place and a character in a file of its own.
constexpr const char* TobinFile = R"({"type": "QuestCharacterDefinition", "name": "tobin_name", "images": [
    {"mood": "happy", "image": "emoji:👴", "gray": "emoji:👴?gray=1"},
    {"mood": "angry", "image": "emoji:😠", "gray": "emoji:😠?gray=1"}]})";
// The steps leave out most of their fields on purpose, so that the defaults can be read after
// loading. Their order matters, because the test fetches them by index from 0 to 8, and the
// character path must match the place where TobinFile is written.
constexpr const char* StoryFile = R"({"type": "QuestChapterCollection", "chapters": [{
    "type": "QuestChapterDefinition", "chapterId": "c1", "title": "c1_title", "subTitle": "c1_sub",
    "slug": "c1_slug", "thumbnail": "emoji:🏮",
    "quests": [
      {"type": "QuestDefinition", "questId": "intro", "questType": "Hidden",
       "steps": [
         {"type": "QuestStepStory", "characterRight": "story/tobin.json", "characterRightMood": "angry",
          "speaker": "SpeakerRight", "locaKey": "intro_1"},
         {"type": "QuestStepDelay"},
         {"type": "QuestStepFade", "locaKey": "intro_fade"},
         {"type": "QuestStepBackground"},
         {"type": "QuestStepBubble", "characterId": "tobin", "locaKey": "intro_bubble"},
         {"type": "QuestStepMoveCamera", "targetId": "Well"},
         {"type": "QuestStepReplaceVariant", "targetId": "Bench"},
         {"type": "QuestStepUnlockRoom", "roomId": "garden"},
         null]},
      {"type": "QuestDefinition", "questId": "well", "costs": {"currencyId": 2, "amount": 30},
       "questUnlockCondition": "UnlockOnComplete", "unlockOnComplete": ["intro"]}]}]})";

// Each of the eight real steps is cast to its expected class before its fields are read, which
// proves that the type string chose the right class. A step inserted into StoryFile shifts the
// indices used here.
TEST_F(QuestDefinitionsTest, AStoryReadsWithItsStepsWrittenInPlaceAndTheDefaultsOfEveryStep)
{
    WriteContent("story/tobin.json", TobinFile);
    WriteContent("story/story.json", StoryFile);
    auto story = ReloadContent().Load<QuestChapterCollection>("story/story.json");

    ASSERT_EQ(story->Count(), 1);
    const QuestChapterDefinition* chapter = story->FindById("c1");
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->NumQuests(), 2);
    const QuestDefinition* intro = story->FindQuestDefinition("intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->IsHidden());
    // The file gives no unlock condition for intro, so this is the default, while well names its
    // own condition.
    EXPECT_EQ(intro->questUnlockCondition, QuestUnlockCondition::UnlockAtChapterStart);
    // Eight steps and the null entry at the end, which counts towards the length.
    ASSERT_EQ(intro->NumSteps(), 9);

    const auto* storyStep = dynamic_cast<const QuestStepStory*>(intro->FindStep(0));
    ASSERT_NE(storyStep, nullptr);
    // The left character is missing from the file and reads as null. The right one is given as a
    // path and arrives as the loaded character.
    EXPECT_EQ(storyStep->characterLeft, nullptr);
    ASSERT_NE(storyStep->characterRight, nullptr);
    EXPECT_EQ(storyStep->characterRight->name, "tobin_name");
    EXPECT_EQ(storyStep->speaker, QuestStorySpeaker::SpeakerRight);

    const auto* delay = dynamic_cast<const QuestStepDelay*>(intro->FindStep(1));
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->delay, 0.0f);
    const auto* fade = dynamic_cast<const QuestStepFade*>(intro->FindStep(2));
    ASSERT_NE(fade, nullptr);
    // The file sets just the text key, so these are the defaults: 5 seconds in total, 2.5 of them
    // as fade duration, alpha 0 at both ends, and hidden when finished.
    EXPECT_EQ(fade->duration, 5.0f);
    EXPECT_EQ(fade->fadeDuration, 2.5f);
    EXPECT_EQ(fade->alphaStart, 0.0f);
    EXPECT_EQ(fade->alphaEnd, 0.0f);
    EXPECT_TRUE(fade->hideWhenFinished);
    const auto* background = dynamic_cast<const QuestStepBackground*>(intro->FindStep(3));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->background, "");
    EXPECT_EQ(background->screenId, "quest");
    const auto* bubble = dynamic_cast<const QuestStepBubble*>(intro->FindStep(4));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->duration, 5.0f);
    EXPECT_FALSE(bubble->waitUntilBubbleDisappears);
    const auto* camera = dynamic_cast<const QuestStepMoveCamera*>(intro->FindStep(5));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->targetType, CameraTargetType::SceneObject);
    EXPECT_FALSE(camera->teleport);
    const auto* replace = dynamic_cast<const QuestStepReplaceVariant*>(intro->FindStep(6));
    ASSERT_NE(replace, nullptr);
    // The file names a target but no variant, so the id falls back to 0.
    EXPECT_EQ(replace->targetVariantId, 0);
    EXPECT_NE(dynamic_cast<const QuestStepUnlockRoom*>(intro->FindStep(7)), nullptr);
    // A null entry stays in the list and reads as no step: the quest ends there.
    EXPECT_EQ(intro->FindStep(8), nullptr);

    const QuestDefinition* well = chapter->FindById("well");
    ASSERT_NE(well, nullptr);
    // No questType is given for well, and a quest without one reads as normal.
    EXPECT_TRUE(well->IsNormal());
    EXPECT_EQ(well->costs.currencyId, 2);
    EXPECT_EQ(well->costs.amount, 30);
    EXPECT_THAT(well->unlockOnComplete, ElementsAre("intro"));
    EXPECT_TRUE(story->Validate());
}

// Each case is placed as the first step of the first quest in the first chapter, so the expected
// paths share the prefix /chapters/0/quests/0/steps/0.
TEST_F(QuestDefinitionsTest, StoryContentThatCannotBeReadNamesTheFileAndTheJsonPath)
{
    struct Case {
        const char* step;
        const char* message;
    };
    // An unknown type, a missing type and a known type that is not a step are all reported at the
    // type field. A value that cannot be read and a key that the step does not have are reported
    // at that field, and an entry that is no object at the step itself.
    const Case cases[] = {
        { R"({"type": "QuestStepTeleport"})", "/chapters/0/quests/0/steps/0/type" },
        { R"({"delay": 1})", "/chapters/0/quests/0/steps/0/type" },
        { R"({"type": "QuestStepDelay", "delay": "soon"})", "/chapters/0/quests/0/steps/0/delay" },
        { R"({"type": "QuestStepDelay", "wait": 1})", "/chapters/0/quests/0/steps/0/wait" },
        { R"({"type": "QuestDefinition", "questId": "nested"})", "/chapters/0/quests/0/steps/0/type" },
        { R"({"type": "QuestStepStory", "speaker": "SpeakerMiddle"})", "/chapters/0/quests/0/steps/0/speaker" },
        { R"(17)", "/chapters/0/quests/0/steps/0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The text before and after the step has to close exactly what it opens; otherwise the
        // error would be about broken JSON and not about the step.
        WriteContent("story/bad.json", std::string(R"({"type": "QuestChapterCollection", "chapters": [{
            "type": "QuestChapterDefinition", "chapterId": "c1", "quests": [{"type": "QuestDefinition",
            "questId": "q1", "steps": [)") +
                                           c.step + "]}]}]}");
        try {
            ReloadContent().Load<QuestChapterCollection>("story/bad.json");
            // Reached when the bad content loads without an error. The failure is recorded and the
            // loop goes on to the remaining cases.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::LoadError& error) {
            // The colon after the path makes the match exact. Without it, the expected .../steps/0
            // of the last case would also accept an error at .../steps/0/type.
            EXPECT_THAT(error.what(), HasSubstr(std::string("story/bad.json: ") + c.message + ":"));
        }
    }
}

TEST_F(QuestDefinitionsTest, ChapterLookupsFollowListOrderAndAnswerNoneForUnknownIds)
{
    // A story without chapters answers with an empty id and a null pointer, so callers have to
    // expect both.
    EXPECT_EQ(MakeStory({})->FirstChapterId(), "");
    EXPECT_EQ(MakeStory({})->FindNextById("a"), nullptr);

    // Two separate objects with the same id, so that comparing pointers tells which chapter's
    // quest was found.
    auto early = MakeQuest("shared");
    auto late = MakeQuest("shared");
    auto story = MakeStory({ MakeChapter("a", { early }), MakeChapter("b", { late, MakeQuest("q") }),
                             MakeChapter("c", {}) });
    EXPECT_EQ(story->FirstChapterId(), "a");
    EXPECT_EQ(story->FindNextById("a"), story->chapters[1].get());
    EXPECT_EQ(story->FindNextById("b"), story->chapters[2].get());
    // The last chapter and an unknown id give the same answer, so a caller cannot tell the end of
    // the story from a wrong id by this result.
    EXPECT_EQ(story->FindNextById("c"), nullptr);
    EXPECT_EQ(story->FindNextById("x"), nullptr);
    EXPECT_EQ(story->FindById("A"), nullptr); // exact, case-sensitive
    // A quest id in two chapters is found in the earlier one.
    EXPECT_EQ(story->FindQuestDefinition("shared"), early.get());
    EXPECT_EQ(story->FindQuestDefinition("q"), story->chapters[1]->quests[1].get());
    EXPECT_EQ(story->FindQuestDefinition("none"), nullptr);
    // Lookups stay silent even though shared occurs twice; repeated ids are reported by Validate.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(QuestDefinitionsTest, FindStepAnswersNoneOutsideTheStepList)
{
    auto oneStep = MakeQuest("q", { MakeStep<QuestStepDelay>() });
    auto noSteps = MakeQuest("empty");
    struct Case {
        const QuestDefinition* quest;
        int stepId;
        bool isFound;
    };
    // Valid ids run from 0 to the number of steps minus 1. With one step, 0 is found while -1 and
    // 1 are not; with no steps, even 0 is out of range.
    const Case cases[] = {
        { oneStep.get(), -1, false },
        { oneStep.get(), 0, true },
        { oneStep.get(), 1, false },
        { noSteps.get(), 0, false },
        { noSteps.get(), -1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest->questId + " " + std::to_string(c.stepId));
        EXPECT_EQ(c.quest->FindStep(c.stepId) != nullptr, c.isFound);
    }
}

TEST_F(QuestDefinitionsTest, APortraitOfAMissingMoodFallsBackToTheFirstPortrait)
{
    QuestCharacterDefinition tobin;
    // The order matters: happy comes first and is therefore the portrait that a missing mood falls
    // back to.
    tobin.images = { { "happy", "happy.png", "happy-gray.png" }, { "sad", "sad.png", "sad-gray.png" } };
    QuestCharacterDefinition nobody;
    struct Case {
        const QuestCharacterDefinition* character;
        const char* mood;
        bool gray;
        const char* expected;
    };
    // The fallback keeps the choice of gray: angry is missing, so it gives happy.png or, in gray,
    // happy-gray.png. An empty mood is treated like a missing one, and a character without
    // portraits gives an empty name.
    const Case cases[] = {
        { &tobin, "sad", false, "sad.png" },
        { &tobin, "sad", true, "sad-gray.png" },
        { &tobin, "angry", false, "happy.png" },
        { &tobin, "angry", true, "happy-gray.png" },
        { &tobin, "", false, "happy.png" },
        { &nobody, "happy", false, "" },
        { &nobody, "happy", true, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mood) + (c.gray ? " gray" : ""));
        EXPECT_EQ(c.character->GetImageByMood(c.mood, c.gray), c.expected);
    }
}

// A repeated id is warned about once however often it occurs: chapter a stands in the list three
// times in the second case and gives one line.
TEST_F(QuestDefinitionsTest, ValidateWarnsOnceForEveryRepeatedIdChaptersFirst)
{
    struct Case {
        const char* name;
        std::shared_ptr<QuestChapterCollection> story;
        // Compared as a whole, so both the wording and the order of the warnings count. An empty
        // list also means that Validate has to return true.
        std::vector<std::string> warnings;
    };
    auto sharedQuest = MakeQuest("shared");
    // In the last case the quests are met in the order q2, shared, shared, q2. Although shared is
    // the first to repeat, q2 is warned about first, so the warnings follow the first appearance
    // of an id. The chapters b, a, b, a likewise give b before a.
    const Case cases[] = {
        { "clean", MakeStory({ MakeChapter("a", { MakeQuest("q1") }), MakeChapter("b", { MakeQuest("q2") }) }), {} },
        { "a chapter three times",
          MakeStory({ MakeChapter("a", {}), MakeChapter("b", {}), MakeChapter("a", {}), MakeChapter("a", {}) }),
          { "Duplicated chapterId: a" } },
        // One quest asset listed in two chapters counts twice.
        { "quests and chapters",
          MakeStory({ MakeChapter("b", { MakeQuest("q2"), sharedQuest }), MakeChapter("a", { sharedQuest }),
                      MakeChapter("b", { MakeQuest("q2") }), MakeChapter("a", {}) }),
          { "Duplicated chapterId: b", "Duplicated chapterId: a", "Duplicated questId: q2",
            "Duplicated questId: shared" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log gathers messages across cases, so the warnings of the previous story must go
        // before the next comparison.
        log.Clear();
        EXPECT_EQ(c.story->Validate(), c.warnings.empty());
        EXPECT_EQ(log.Messages(Engine::LogLevel::Warning), c.warnings);
    }
}

} // namespace
