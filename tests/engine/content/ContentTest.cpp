/*
 * Writes small JSON files, loads them through the content library and checks the resulting objects
 * or the exact place and wording of the error. The types at the top describe themselves through
 * Reflect, which ties JSON keys to members, and the fixture registers them under the type names
 * the JSON uses before any test loads a file. Tests of good content go on to instantiate the
 * prefab in the scene and inspect its components; tests of bad content catch LoadError and read
 * its message. The last tests load a whole content folder at once and expect the same results as
 * loading single files.
 */
#include "support/RuntimeFixture.h"

#include "engine/content/LoadError.h"
#include "engine/content/Prefab.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace {

enum class Mood { Happy,
                  Sad };
// Found by overload on the enum type; the argument's value is not used. The table is static
// because the returned span only points at it. The bad enum case below expects the names listed in
// this order.
inline std::span<const Engine::EnumName<Mood>> EnumNames(Mood)
{
    static const Engine::EnumName<Mood> names[] = { { Mood::Happy, "happy" }, { Mood::Sad, "sad" } };
    return names;
}

// A plain struct with no engine base class: Reflect alone is enough for it to be read as an
// element of a JSON array.
struct Reward {
    int currencyId = 0;
    int amount = 0;
    static void Reflect(Engine::TypeBuilder<Reward>& type)
    {
        type.Field("currencyId", &Reward::currencyId).Field("amount", &Reward::amount);
    }
};

// A definition that a prefab can name by path or write in place. The tests use both ways to fill
// the same field.
class Sample : public Engine::Asset {
public:
    std::string title;
    std::vector<Reward> rewards;
    static void Reflect(Engine::TypeBuilder<Sample>& type)
    {
        type.Field("title", &Sample::title).Field("rewards", &Sample::rewards);
    }
};

// Receives event calls and records them in order, so a test can check both which listeners ran and
// when.
class Target : public Engine::Component {
public:
    std::vector<std::string> heard;
    void Hear(const std::string& word) { heard.push_back(word); }
    // The prefix separates the two methods in the record: a call with 9 is stored as "n9".
    void HearNumber(int number) { heard.push_back("n" + std::to_string(number)); }
    static void Reflect(Engine::TypeBuilder<Target>& type)
    {
        type.Method("Hear", &Target::Hear).Method("HearNumber", &Target::HearNumber);
    }
};

// Carries one field for each kind of value the tests put into a prefab, so that one component
// exercises them all.
class Everything : public Engine::Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Happy;
    glm::vec3 offset{ 0 };
    Engine::Color tint;
    // Written in JSON as "@id". The id may belong to an object, as here, or to a component, as for
    // target below.
    Engine::Ref<Engine::SceneObject> other;
    Engine::Ref<Target> target;
    std::shared_ptr<const Sample> sample;
    std::vector<int> numbers;
    // Listeners can come from the prefab's JSON or be subscribed in code; both kinds receive the
    // int given to Invoke, unless the JSON fixes an argument.
    Engine::Event<int> onSomething;
    static void Reflect(Engine::TypeBuilder<Everything>& type)
    {
        type.Field("count", &Everything::count)
            .Field("speed", &Everything::speed)
            .Field("flag", &Everything::flag)
            .Field("label", &Everything::label)
            .Field("mood", &Everything::mood)
            .Field("offset", &Everything::offset)
            .Field("tint", &Everything::tint)
            .Field("other", &Everything::other)
            .Field("target", &Everything::target)
            .Field("sample", &Everything::sample)
            .Field("numbers", &Everything::numbers)
            .Field("onSomething", &Everything::onSomething);
    }
};

class ContentTest : public Testing::RuntimeFixture {
protected:
    // Googletest calls this once per suite, and ContentErrorTest inherits it, so the same names
    // are registered again when both suites run in one process. Registration has to tolerate that.
    // The names also appear in error messages that the cases below expect.
    static void SetUpTestSuite()
    {
        Engine::RegisterComponent<Target>("TestTarget");
        Engine::RegisterComponent<Everything>("TestEverything");
        Engine::RegisterAsset<Sample>("TestSample");
    }

    // Writes a definition and a prefab that refers to it. The references to "@child" and "@ear"
    // stand before the objects that carry those ids, so they can only be resolved once the whole
    // tree is known. Of the two listeners, the first has a fixed argument and the second takes the
    // event's own value. Changing a value here affects the expectations of several tests.
    void WriteGood()
    {
        WriteContent("defs/sample.json",
                     R"({"type": "TestSample", "title": "Bench", "rewards": [{"currencyId": 2, "amount": 15}]})");
        WriteContent("prefabs/thing.prefab.json", R"({"root": {
            "name": "Thing", "position": [1, 2, 0],
            "components": [{"type": "TestEverything", "id": "main",
                "count": 3, "speed": 1.5, "flag": true, "label": "hi", "mood": "sad",
                "offset": [1, 2, 3], "tint": "#FF8000", "other": "@child", "target": "@ear",
                "sample": "defs/sample.json", "numbers": [4, 5],
                "onSomething": [{"target": "@ear", "method": "Hear", "arg": "authored"},
                                {"target": "@ear", "method": "HearNumber"}]}],
            "children": [{"name": "Child", "id": "child", "active": false,
                          "components": [{"type": "TestTarget", "id": "ear"}]}]}})");
    }
};

TEST_F(ContentTest, PrefabFieldsAreReadAndReferencesPointIntoEachCopy)
{
    WriteGood();
    auto prefab = GetContent().Load<Engine::Prefab>("prefabs/thing.prefab.json");
    Engine::SceneObject& first = GetScene().Instantiate(*prefab);
    Engine::SceneObject& second = GetScene().Instantiate(*prefab);

    auto* a = first.FindComponent<Everything>();
    auto* b = second.FindComponent<Everything>();
    // Stops the test here if either copy lacks the component, since everything below dereferences
    // both pointers.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->count, 3);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->label, "hi");
    EXPECT_EQ(a->mood, Mood::Sad);
    EXPECT_EQ(a->offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(a->tint.R8(), 255);
    // The hex pair 80 in "#FF8000" is 128, so the colour must come back to the same byte value
    // after loading.
    EXPECT_EQ(a->tint.G8(), 128);
    EXPECT_THAT(a->numbers, ::testing::ElementsAre(4, 5));
    EXPECT_EQ(first.GetTransform().GetLocalPosition(), glm::vec3(1, 2, 0));

    // Each copy's references name its own child, never the other copy's.
    EXPECT_EQ(a->other.Get(), first.GetChildren()[0]);
    EXPECT_EQ(b->other.Get(), second.GetChildren()[0]);
    EXPECT_EQ(a->target.Get(), first.GetChildren()[0]->FindComponent<Target>());
    EXPECT_NE(a->target.Get(), b->target.Get());
    EXPECT_FALSE(first.GetChildren()[0]->IsActiveSelf());

    // Definition assets are shared by path.
    EXPECT_EQ(a->sample.get(), b->sample.get());
    EXPECT_EQ(a->sample->title, "Bench");
    ASSERT_EQ(a->sample->rewards.size(), 1u);
    EXPECT_EQ(a->sample->rewards[0].amount, 15);
}

TEST_F(ContentTest, AuthoredListenersRunBeforeRuntimeListeners)
{
    WriteGood();
    auto prefab = GetContent().Load<Engine::Prefab>("prefabs/thing.prefab.json");
    Engine::SceneObject& thing = GetScene().Instantiate(*prefab);
    auto* everything = thing.FindComponent<Everything>();
    Target* target = everything->target.Get();
    const Engine::Subscription runtimeListener = everything->onSomething.Subscribe([&](int value) { target->heard.push_back("runtime" + std::to_string(value)); });
    // Hear gets its authored argument in place of 9, HearNumber gets 9 and records "n9", and the
    // lambda comes last with "runtime9". The target sits on an inactive child, and it is called
    // all the same.
    everything->onSomething.Invoke(9);
    EXPECT_THAT(target->heard, ::testing::ElementsAre("authored", "n9", "runtime9"));
}

// One broken prefab and the error it must cause. expectedPath is the JSON pointer to the faulty
// value, with array positions counted from 0, and expectedWords is a piece of the text that
// follows. The name becomes part of the test's name, so it must be unique and consist of letters,
// digits and spaces.
struct BadCase {
    const char* name;
    const char* text;
    const char* expectedPath;
    const char* expectedWords;
};

class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ContentErrorTest, NamesTheFileThePathAndWhatWasExpected)
{
    const BadCase& bad = GetParam();
    WriteContent("defs/sample.json", R"({"type": "TestSample", "title": "ok"})");
    WriteContent("prefabs/bad.prefab.json", bad.text);
    try {
        // Nothing is instantiated here, so faults such as an unknown id or method must already be
        // reported by loading.
        GetContent().Load("prefabs/bad.prefab.json");
        FAIL() << "no error for " << bad.name;
    } catch (const Engine::LoadError& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, ::testing::StartsWith("prefabs/bad.prefab.json: ")) << bad.name;
        // The separators on both sides pin the whole path: a message that names only a parent or
        // goes on to a deeper element does not match.
        EXPECT_THAT(message, ::testing::HasSubstr(std::string(": ") + bad.expectedPath + ": expected")) << message;
        EXPECT_THAT(message, ::testing::HasSubstr(bad.expectedWords)) << message;
    }
}

// Each row breaks one thing, so the reported path can only come from that fault. Where a
// TestTarget is listed first, the event sits in the second component and the path says
// components/1. The range case uses 3000000000 because it is a valid JSON integer but larger than
// 2147483647, the most a 32-bit int holds. The cycle case names the very file it is written to, so
// renaming that file in the test would break it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrorTest,
    ::testing::Values(
        BadCase{ "not json", R"({"root": )", "/root", "valid JSON" },
        BadCase{ "unknown type", R"({"root": {"name": "x", "components": [{"type": "Nope"}]}})",
                 "/root/components/0/type", "known component type" },
        BadCase{ "unknown field", R"({"root": {"name": "x", "components": [{"type": "TestEverything", "bogus": 1}]}})",
                 "/root/components/0/bogus", "a field of TestEverything" },
        BadCase{ "wrong type", R"({"root": {"name": "x", "components": [{"type": "TestEverything", "count": "3"}]}})",
                 "/root/components/0/count", "an integer" },
        BadCase{ "unknown id", R"({"root": {"name": "x", "components": [{"type": "TestEverything", "other": "@ghost"}]}})",
                 "/root/components/0/other", "@ghost" },
        BadCase{ "wrong ref type",
                 R"({"root": {"name": "x", "components": [{"type": "TestEverything", "id": "e", "target": "@e"}]}})",
                 "/root/components/0/target", "a reference to a TestTarget" },
        BadCase{ "missing asset",
                 R"({"root": {"name": "x", "components": [{"type": "TestEverything", "sample": "defs/none.json"}]}})",
                 "/root/components/0/sample", "defs/none.json" },
        BadCase{ "escaping path",
                 R"({"root": {"name": "x", "components": [{"type": "TestEverything", "sample": "../../etc/passwd"}]}})",
                 "/root/components/0/sample", "inside the content folder" },
        BadCase{ "cycle", R"({"root": {"prefab": "prefabs/bad.prefab.json"}})", "/root/prefab", "cycle" },
        BadCase{ "unknown method",
                 R"({"root": {"name": "x", "components": [{"type": "TestEverything", "id": "e", "onSomething": [{"target": "@e", "method": "Fly"}]}]}})",
                 "/root/components/0/onSomething/0/method", "a method of TestEverything" },
        BadCase{ "listener argument of the wrong type",
                 R"({"root": {"name": "x", "components": [{"type": "TestTarget", "id": "t"}, {"type": "TestEverything", "onSomething": [{"target": "@t", "method": "HearNumber", "arg": "three"}]}]}})",
                 "/root/components/1/onSomething/0/arg", "an integer, not a string for HearNumber" },
        BadCase{ "listener argument out of its range",
                 R"({"root": {"name": "x", "components": [{"type": "TestTarget", "id": "t"}, {"type": "TestEverything", "onSomething": [{"target": "@t", "method": "HearNumber", "arg": 3000000000}]}]}})",
                 "/root/components/1/onSomething/0/arg", "an integer in range" },
        BadCase{ "listener argument for a text",
                 R"({"root": {"name": "x", "components": [{"type": "TestTarget", "id": "t"}, {"type": "TestEverything", "onSomething": [{"target": "@t", "method": "Hear", "arg": 5}]}]}})",
                 "/root/components/1/onSomething/0/arg", "a string" },
        BadCase{ "bad enum", R"({"root": {"name": "x", "components": [{"type": "TestEverything", "mood": "grumpy"}]}})",
                 "/root/components/0/mood", "one of happy, sad" },
        BadCase{ "inline definition of an unknown type",
                 R"({"root": {"name": "x", "components": [{"type": "TestEverything", "sample": {"type": "Nope"}}]}})",
                 "/root/components/0/sample/type", "a known definition type" },
        BadCase{ "inline definition with a bad field",
                 R"({"root": {"name": "x", "components": [{"type": "TestEverything", "sample": {"type": "TestSample", "title": 3}}]}})",
                 "/root/components/0/sample/title", "a string" },
        BadCase{ "inline definition without a type",
                 R"({"root": {"name": "x", "components": [{"type": "TestEverything", "sample": {"title": "t"}}]}})",
                 "/root/components/0/sample/type", "a definition type name" }),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        // Googletest accepts only letters, digits and underscores in these names, so "unknown id"
        // becomes "unknown_id".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST_F(ContentTest, NestedTemplatesBecomeChildrenWithOverrides)
{
    WriteGood();
    // The name and position given beside the prefab key must win over the template's own "Thing"
    // and [1, 2, 0].
    WriteContent("prefabs/holder.prefab.json", R"({"root": {"name": "Holder", "children": [
        {"prefab": "prefabs/thing.prefab.json", "name": "Renamed", "position": [5, 0, 0]}]}})");
    auto prefab = GetContent().Load<Engine::Prefab>("prefabs/holder.prefab.json");
    Engine::SceneObject& holder = GetScene().Instantiate(*prefab);
    ASSERT_EQ(holder.GetChildren().size(), 1u);
    // The template's root is itself the child; no extra object stands between the holder and it.
    Engine::SceneObject& nested = *holder.GetChildren()[0];
    EXPECT_EQ(nested.GetName(), "Renamed");
    EXPECT_EQ(nested.GetTransform().GetLocalPosition(), glm::vec3(5, 0, 0));
    // The template's "@child" still means its own child after nesting, not something in the
    // holder.
    EXPECT_EQ(nested.FindComponent<Everything>()->other.Get(), nested.GetChildren()[0]);
}

TEST_F(ContentTest, ADefinitionWrittenInPlaceBelongsToTheFileThatHoldsIt)
{
    WriteContent("prefabs/inline.prefab.json", R"({"root": {"name": "x", "components": [{"type": "TestEverything",
        "sample": {"type": "TestSample", "title": "In place", "rewards": [{"currencyId": 1, "amount": 4}]}}]}})");
    auto prefab = GetContent().Load<Engine::Prefab>("prefabs/inline.prefab.json");
    auto* everything = GetScene().Instantiate(*prefab).FindComponent<Everything>();
    ASSERT_TRUE(everything && everything->sample);
    EXPECT_EQ(everything->sample->title, "In place");
    EXPECT_EQ(everything->sample->rewards.at(0).amount, 4);
    // A definition written in place has no file of its own, so its path is that of the holding
    // file, then # and the JSON pointer to where it stands.
    EXPECT_EQ(everything->sample->GetPath(), "prefabs/inline.prefab.json#/root/components/0/sample");
}

TEST_F(ContentTest, LoadEverythingNamesFilesByTheirContentPathHoweverTheRootIsWritten)
{
    WriteGood();
    WriteContent("deep/er/broken.json", R"({"type": "TestSample", "title": 5})");
    const std::filesystem::path root = GetContentRoot();
    std::error_code error;
    // Gives the same folder as seen from the working directory, so the library is also tried with
    // a root that is not absolute.
    const std::filesystem::path fromHere = std::filesystem::relative(root, std::filesystem::current_path(), error);
    // Appending an empty path adds a trailing separator. All four spellings mean the same folder
    // but differ as text, so simply cutting the root's text off the front of a file's path could
    // give different names.
    for (const std::filesystem::path& written : { root / "", root / "." / "", fromHere, fromHere / "" }) {
        SCOPED_TRACE(written.string());
        // A separate library is needed because the fixture's own was set up with a single spelling
        // of the root.
        Engine::ContentLibrary library(written);
        try {
            library.LoadEverything();
            // Unlike FAIL, this does not leave the test, so the remaining spellings are still
            // tried.
            ADD_FAILURE() << "the broken file was not found";
        } catch (const Engine::LoadError& loadError) {
            EXPECT_STREQ(loadError.what(), "deep/er/broken.json: /title: expected a string, not an integer");
        }
    }
}

// LoadEverything has the files read and parsed ahead on worker threads; what it builds and how it
// reports a broken file must be what loading the files one at a time gives.
TEST_F(ContentTest, LoadEverythingReportsABrokenFileAsLoadingItAloneDoes)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // The faults differ in kind: the first text breaks off before its value, the second is
    // well-formed but nests 300 arrays, and the last two are valid JSON that cannot be turned into
    // a definition.
    const Case cases[] = {
        { "not JSON", R"({"type": "TestSample", "title": )" },
        { "too deep", R"({"type": "TestSample", "title": )" + std::string(300, '[') + std::string(300, ']') + "}" },
        { "a wrong field", R"({"type": "TestSample", "title": 5})" },
        { "an unknown type", R"({"type": "NoSuchType"})" },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Many good files around the broken one, and a template that refers to one far down the list.
        for (int i = 0; i < 40; ++i)
            WriteContent("defs/sample" + std::to_string(100 + i) + ".json",
                         R"({"type": "TestSample", "title": "Good )" + std::to_string(i) + R"("})");
        // The folder a sorts before defs, and sample139 is the last of the forty files, so in name
        // order the template asks for a definition long before that file's turn.
        WriteContent("a/holder.prefab.json", R"({"root": {"name": "Holder", "components": [
            {"type": "TestEverything", "sample": "defs/sample139.json"}]}})");
        // Has to come after the loop above, which also writes sample120.json as a good file.
        WriteContent("defs/sample120.json", test.text);
        std::string alone;
        try {
            // The message from loading just this file serves as the reference for the full load
            // below.
            ReloadContent().Load("defs/sample120.json");
        } catch (const Engine::LoadError& error) {
            alone = error.what();
        }
        // An empty string would mean that the single load threw nothing, which leaves no message
        // to compare with.
        ASSERT_FALSE(alone.empty());
        try {
            ReloadContent().LoadEverything();
            ADD_FAILURE() << "the broken file was not found";
        } catch (const Engine::LoadError& error) {
            // One side is a std::string, so this compares the text and not the pointers. The good
            // files around the broken one must not change the message.
            EXPECT_EQ(error.what(), alone);
        }
        // Mended, everything loads, and the template's reference is the cached definition itself.
        WriteContent("defs/sample120.json", R"({"type": "TestSample", "title": "Mended"})");
        // Reloads once more so that the mended file is read in place of the broken one.
        Engine::ContentLibrary& content = ReloadContent();
        content.LoadEverything();
        // Forty definitions and one template. The definition that the template refers to is
        // counted once, although it is reached in two ways.
        EXPECT_EQ(content.GetCachedCount(), 41u);
        EXPECT_EQ(content.Load<Sample>("defs/sample120.json")->title, "Mended");
        auto prefab = content.Load<Engine::Prefab>("a/holder.prefab.json");
        auto* everything = GetScene().Instantiate(*prefab).FindComponent<Everything>();
        ASSERT_TRUE(everything && everything->sample);
        EXPECT_EQ(everything->sample.get(), content.Load<Sample>("defs/sample139.json").get());
        // File numbers start at 100 and titles at 0, so sample139 holds "Good 39".
        EXPECT_EQ(everything->sample->title, "Good 39");
    }
}

TEST_F(ContentTest, LoadEverythingFindsABrokenFileAnywhere)
{
    WriteGood();
    // No other file refers to this one and it lies two folders down, so only a walk through the
    // whole content tree can find it.
    WriteContent("deep/er/broken.json", R"({"type": "TestSample", "title": 5})");
    try {
        GetContent().LoadEverything();
        FAIL();
    } catch (const Engine::LoadError& error) {
        // Compares the complete message: the path relative to the content root with forward
        // slashes, the JSON pointer, then what was expected and what was found.
        EXPECT_STREQ(error.what(), "deep/er/broken.json: /title: expected a string, not an integer");
    }
}

} // namespace
