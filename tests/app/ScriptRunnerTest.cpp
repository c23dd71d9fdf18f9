/*
 * Runs small scripts against a fake host and compares what reaches it with an expected list.
 * RunText parses a text and runs its commands only if parsing worked; a few commands are built by
 * hand to reach the runner alone. The host writes input, frames and saved files into one list, so
 * the order of a press, a frame and a release can be checked. Lookups are answered from maps a
 * test fills beforehand. Wrong scripts come from a table and must stop with the right line number
 * and message.
 */
#include "app/ScriptRunner.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using Lanternbrook::ScriptResult;
using Lanternbrook::ScriptRunner;

// Records what the script did, in order.
class FakeHost : public Lanternbrook::ScriptHost {
public:
    // Lookups, store reads and quitting add nothing here, so the expected lists have no entries
    // for them.
    std::vector<std::string> calls;
    // A name missing from this map counts as not on the screen; texts works the same way.
    std::map<std::string, glm::vec2> objects;
    std::map<std::string, glm::vec2> texts;
    std::map<std::string, std::string> store;
    std::string mode = "main";
    bool quit = false;

    void StepFrames(int count) override { calls.push_back("frames " + std::to_string(count)); }
    // Script times in seconds become frames at this rate: 0.05 s is 0.05 * 60 = 3 frames.
    double GetFrameTime() const override { return 1.0 / 60.0; }
    void PointerDown(glm::vec2 p) override { calls.push_back("down " + Point(p)); }
    void PointerMove(glm::vec2 p) override { calls.push_back("move " + Point(p)); }
    void PointerUp(glm::vec2 p) override { calls.push_back("up " + Point(p)); }
    // Records the key before judging it, so a refused key shows in calls too. Only "nokey" is
    // refused, which gives the tests a key the host does not know.
    bool PressKey(const std::string& key) override
    {
        calls.push_back("key " + key);
        return key != "nokey";
    }
    // The cast drops the decimals to_string prints for a float: -1 reads "wheel -1", not "wheel
    // -1.000000".
    void Wheel(float notches) override { calls.push_back("wheel " + std::to_string(static_cast<int>(notches))); }
    std::optional<glm::vec2> FindObjectPoint(const std::string& name) override { return Find(objects, name); }
    std::optional<glm::vec2> FindTextPoint(const std::string& text) override { return Find(texts, text); }
    // push_back returns nothing, so the comma operator supplies the result: saving succeeds
    // whatever the path.
    bool SaveScreenshot(const std::string& path) override { return calls.push_back("shot " + path), true; }
    bool DumpState(const std::string& path) override { return calls.push_back("dump " + path), true; }
    std::optional<std::string> ReadStoreValue(const std::string& key) override
    {
        auto it = store.find(key);
        return it == store.end() ? std::nullopt : std::optional(it->second);
    }
    std::string GetActiveModeId() override { return mode; }
    void Quit() override { quit = true; }
    bool IsQuitRequested() const override { return quit; }

private:
    // Cuts toward zero, so (10.9, 20) would read "10,20" and fractions do not show in the lists.
    static std::string Point(glm::vec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
    static std::optional<glm::vec2> Find(const std::map<std::string, glm::vec2>& map, const std::string& key)
    {
        auto it = map.find(key);
        return it == map.end() ? std::nullopt : std::optional(it->second);
    }
};

// A parse error comes back in the same type as a run error, so a test need not know which stage
// refused the script. After a parse error the host has not been touched.
ScriptResult RunText(const std::string& text, FakeHost& host)
{
    ScriptResult error;
    const auto commands = ScriptRunner::Parse(text, error);
    if (!commands)
        return error;
    return ScriptRunner::Run(*commands, host);
}

TEST(ScriptRunnerTest, TapsPressInOneFrameAndReleaseInTheNext)
{
    FakeHost host;
    host.texts["Play"] = { 640, 500 };
    // The comment line leaves no entry. The wait becomes the closing "frames 3", and "frames 9" is
    // missing because it stands after quit.
    const ScriptResult result = RunText("# start\nframes 2\ntap 10 20\ntap-text \"Play\"\nwait 0.05\nquit\nframes 9\n", host);
    ASSERT_TRUE(result.isOk) << result.message;
    EXPECT_THAT(host.calls, ::testing::ElementsAre("frames 2", "down 10,20", "frames 1", "up 10,20", "frames 1",
                                                   "down 640,500", "frames 1", "up 640,500", "frames 1", "frames 3"));
}

TEST(ScriptRunnerTest, TheWheelTurnsBySignedNotchesInOneFrame)
{
    FakeHost host;
    const ScriptResult result = RunText("wheel 2\nwheel -1\n", host);
    ASSERT_TRUE(result.isOk) << result.message;
    EXPECT_EQ(host.calls, (std::vector<std::string>{ "wheel 2", "frames 1", "wheel -1", "frames 1" }));
}

TEST(ScriptRunnerTest, DragMovesAFrameAtATime)
{
    FakeHost host;
    // 0.05 s makes 3 moves, each a third of the way: 30 / 3 = 10 across and 60 / 3 = 20 down. The
    // press has a frame of its own before the first move.
    ASSERT_TRUE(RunText("drag 0 0 30 60 0.05", host).isOk);
    EXPECT_THAT(host.calls, ::testing::ElementsAre("down 0,0", "frames 1", "move 10,20", "frames 1", "move 20,40",
                                                   "frames 1", "move 30,60", "frames 1", "up 30,60", "frames 1"));
}

TEST(ScriptRunnerTest, DragObjectDragsFromOneObjectToTheOtherLikeAQuickDrag)
{
    FakeHost host;
    host.objects["Tile 24"] = { 0, 0 };
    host.objects["Tile 25"] = { 36, 18 };
    ASSERT_TRUE(RunText("drag-object \"Tile 24\" \"Tile 25\"", host).isOk);
    // Guards the indexes below, which count back from the end; the size is unsigned and would wrap
    // around. The number of moves in between is left open, so only the press and the tail are
    // checked.
    ASSERT_GE(host.calls.size(), 4u);
    EXPECT_EQ(host.calls.front(), "down 0,0");
    EXPECT_EQ(host.calls[host.calls.size() - 2], "up 36,18");
    EXPECT_EQ(host.calls[host.calls.size() - 3], "frames 1");
    EXPECT_EQ(host.calls[host.calls.size() - 4], "move 36,18");
}

TEST(ScriptRunnerTest, TapObjectTapsTheObjectsPointAndEveryCommandRunsWhenWellFormed)
{
    FakeHost host;
    host.objects["PlayButton"] = { 40, 20 };
    host.texts["Play"] = { 40, 20 };
    host.store["legal.tos"] = "1";
    ASSERT_TRUE(RunText("tap-object PlayButton", host).isOk);
    EXPECT_THAT(host.calls, ::testing::ElementsAre("down 40,20", "frames 1", "up 40,20", "frames 1"));
    // One well-formed use of each command, with edge cases among them: a drag of 0 seconds and a
    // drag from an object onto itself. The expect commands hold because of the entries set above
    // and the host's mode "main".
    const ScriptResult everything = RunText("frames 2\nwait 0.05\ntap 1 2\npress 1 2\nmove 3 4\nrelease 3 4\n"
                                            "drag 1 1 2 2 0\nkey a\nwheel -1\ntap-text Play\ndrag-object PlayButton PlayButton\n"
                                            "screenshot s.png\ndump-state d.json\nexpect-object PlayButton\n"
                                            "expect-no-object Gone\nexpect-text Play\nexpect-no-text Gone\n"
                                            "expect-store legal.tos 1\nexpect-mode main\nquit\nframes 9\n",
                                            host);
    EXPECT_TRUE(everything.isOk) << everything.message;
    EXPECT_TRUE(host.quit);
    EXPECT_NE(host.calls.back(), "frames 9") << "nothing runs after quit";
}

// A host whose popup shows on the fourth frame stepped and goes on the ninth; a text shows on the twelfth.
class AppearingHost : public FakeHost {
public:
    // Counts over the host's whole life, not per script, so the scripts of one test continue from
    // each other's frames.
    int frame = 0;
    // The comparisons are for equality, so something appears only if the total lands exactly on
    // its frame. A waiting command that stepped 5 frames at once from 0 would miss the popup at 4.
    void StepFrames(int count) override
    {
        FakeHost::StepFrames(count);
        frame += count;
        if (frame == 4)
            objects["Popup"] = { 1, 2 };
        if (frame == 9)
            objects.erase("Popup");
        if (frame == 12)
            texts["Hello."] = { 3, 4 };
    }
};

TEST(ScriptRunnerTest, WaitingForAnObjectOrATextStepsFramesUntilItComesOrGoes)
{
    AppearingHost host;
    ASSERT_TRUE(RunText("wait-for-object Popup\nexpect-object Popup\n", host).isOk);
    EXPECT_EQ(host.frame, 4);
    // The popup is still there at frame 4, so the first wait steps nothing and the second runs on
    // to frame 9.
    ASSERT_TRUE(RunText("wait-for-object Popup\nwait-for-no-object Popup\n", host).isOk);
    EXPECT_EQ(host.frame, 9) << "an object already there is not waited for";
    ASSERT_TRUE(RunText("wait-for-text Hello.\n", host).isOk);
    EXPECT_EQ(host.frame, 12);

    const ScriptResult never = RunText("frames 1\nwait-for-object Popup\n", host);
    EXPECT_FALSE(never.isOk);
    EXPECT_EQ(never.failedLine, 2);
    EXPECT_THAT(never.message, ::testing::HasSubstr("no active object \"Popup\" came within 60 seconds"));
    // 13 frames already stepped, 60 s * 60 frames = 3600 for the wait, and one to spare.
    EXPECT_LE(host.frame, 13 + 60 * 60 + 1) << "a minute of frames at most";
}

TEST(ScriptRunnerTest, ALongBadWordIsShortenedInTheMessage)
{
    FakeHost host;
    // 1 << 20 is 1,048,576 characters, while the whole message must stay under 300.
    const std::string name(1 << 20, 'x');
    const ScriptResult result = RunText(name + " 1\n", host);
    EXPECT_FALSE(result.isOk);
    EXPECT_THAT(result.message, ::testing::StartsWith("line 1: unknown command \"xxx"));
    EXPECT_LT(result.message.size(), 300u);
}

TEST(ScriptRunnerTest, ACommandBuiltByCodeIsCheckedLikeAReadOne)
{
    FakeHost host;
    // A command is its line, its name and its arguments. Handing it to Run directly skips Parse,
    // so Run has to check names and argument counts itself, and before it calls the host, as the
    // empty list at the end shows.
    const ScriptResult unknown = ScriptRunner::Run({ { 4, "jump", {} } }, host);
    EXPECT_FALSE(unknown.isOk);
    EXPECT_EQ(unknown.message, "line 4: unknown command \"jump\"");
    const ScriptResult shortOfArguments = ScriptRunner::Run({ { 7, "tap-object", {} } }, host);
    EXPECT_FALSE(shortOfArguments.isOk);
    EXPECT_EQ(shortOfArguments.message, "line 7: tap-object takes 1 argument(s)");
    EXPECT_TRUE(host.calls.empty());
}

struct BadScript {
    // The script, the line it must fail on, counted from 1 with blank lines included, and a piece
    // of the message.
    const char* text;
    int line;
    const char* words;
};

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, StopsWithTheLineNumber)
{
    // No objects and no texts are set, so lookups by name fail; only the store value and the mode
    // "main" are there to be compared with.
    FakeHost host;
    host.store["legal.tos"] = "1";
    const ScriptResult result = RunText(GetParam().text, host);
    EXPECT_FALSE(result.isOk);
    EXPECT_EQ(result.failedLine, GetParam().line);
    EXPECT_THAT(result.message, ::testing::HasSubstr(GetParam().words));
    EXPECT_THAT(result.message, ::testing::StartsWith("line " + std::to_string(GetParam().line) + ": "));
}

// The numbers probe the limits of the types as well as the ranges: 1e12 is too large for a 32-bit
// integer, 1e39 for a float, and 1e300 still fits a double but not the allowed range.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptTest,
    ::testing::Values(BadScript{ "frames 1\njump 3\n", 2, "unknown command" },
                      BadScript{ "\n\ntap 1\n", 3, "takes 2" },
                      BadScript{ "frames many", 1, "\"many\" is not a whole number from 0 to 10000000" },
                      BadScript{ "frames 1e12", 1, "\"1e12\" is not a whole number from 0 to 10000000" },
                      BadScript{ "frames 2.5", 1, "is not a whole number" },
                      BadScript{ "wait 1e300", 1, "\"1e300\" is not a number from 0 to 100000" },
                      BadScript{ "wait -1", 1, "is not a number from 0" },
                      BadScript{ "tap 1e39 5", 1, "\"1e39\" is not a number from 0 to 1000000" },
                      BadScript{ "tap-text \"Play", 1, "unclosed quote" },
                      BadScript{ "frames 1\ntap-object Nowhere\n", 2, "no active object" },
                      BadScript{ "drag-object Nowhere Home", 1, "no active object named \"Nowhere\"" },
                      BadScript{ "tap-text \"Missing words\"", 1, "no visible text" },
                      BadScript{ "key nokey", 1, "unknown key" },
                      BadScript{ "wheel up", 1, "\"up\" is not a number" },
                      BadScript{ "expect-store legal.tos 0", 1, "expected \"0\"" },
                      BadScript{ "expect-mode merge", 1, "the active mode is \"main\"" }));

} // namespace
