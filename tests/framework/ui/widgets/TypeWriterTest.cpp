/*
 * Checks what a TypeWriter shows on its label frame by frame, and when it reports that it has
 * finished. Write notes the starting frame and begins a text, Record steps frames and collects
 * each change of the label, and the onFinished listener stores finish times relative to that
 * start. The first character appears inside WriteText itself, and the finish comes one character's
 * wait after the last one. A separate parameterised test measures single UTF-8 code points,
 * including malformed ones.
 */
#include "support/UiFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/ui/widgets/TypeWriter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Modules::Framework::UI::Widgets::TypeWriter::TypeWriter;

class TypeWriterTest : public Testing::UiFixture {
protected:
    TypeWriterTest()
    {
        Engine::SceneObject& object = GetScene().CreateObject("line", canvasObject);
        label = &object.AddComponent<Engine::Label>();
        label->SetText("old text");
        writer = &object.AddComponent<TypeWriter>();
        writer->textWidget = label;
        subscriptions.push_back(writer->onFinished.Subscribe([this] { finishFrames.push_back(Engine::Time::FrameCount() - startFrame); }));
        Step();
    }

    void Write(const std::string& text)
    {
        // Taken before WriteText, because an empty text finishes inside that call and the listener
        // already needs the new start.
        startFrame = Engine::Time::FrameCount();
        writer->WriteText(text);
    }

    // What the label showed after each frame that changed it, with that frame's number from the
    // start, until the writer finished (at most `frames` frames).
    std::vector<std::pair<int64_t, std::string>> Record(int frames)
    {
        std::vector<std::pair<int64_t, std::string>> shown{ { 0, label->GetText() } };
        // The list of finishes is not cleared between texts, so once one text has finished, Record
        // steps no further frames.
        for (int i = 0; i < frames && finishFrames.empty(); ++i) {
            Step();
            if (label->GetText() != shown.back().second)
                shown.emplace_back(Engine::Time::FrameCount() - startFrame, label->GetText());
        }
        return shown;
    }

    Engine::Label* label = nullptr;
    TypeWriter* writer = nullptr;
    int64_t startFrame = 0;
    std::vector<int64_t> finishFrames;
    std::vector<Engine::Subscription> subscriptions;
};

// Frames a wait of s seconds takes at 60 frames a second: the first frame at least s later.
int64_t FramesFor(double seconds) { return static_cast<int64_t>(std::ceil(seconds * 60.0 - 1e-9)); }

TEST_F(TypeWriterTest, WritesThreeLettersAtSixteenASecondAndThenFinishes)
{
    Write("Hey");
    // 60 / 16 is 3.75 frames, rounded up to 4. The letters therefore appear at frames 0, 4 and 8,
    // and the finish follows at 12.
    const int64_t spacing = FramesFor(1.0 / 16.0);
    const auto shown = Record(60);
    EXPECT_THAT(shown, testing::ElementsAre(std::pair<int64_t, std::string>{ 0, "H" },
                                            std::pair<int64_t, std::string>{ spacing, "He" },
                                            std::pair<int64_t, std::string>{ 2 * spacing, "Hey" }));
    EXPECT_THAT(finishFrames, testing::ElementsAre(3 * spacing)) << "3/16 s after the start, in whole frames";
}

TEST_F(TypeWriterTest, ASpeedOfZeroWritesOneCharacterASecond)
{
    writer->charsPerSecond = 0.0f;
    Write("ab");
    const auto shown = Record(200);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], (std::pair<int64_t, std::string>{ 60, "ab" }));
    // One second for each of the two characters: "b" joins at frame 60, and the wait after it ends
    // at 120.
    EXPECT_THAT(finishFrames, testing::ElementsAre(120));
}

TEST_F(TypeWriterTest, TheSpeedIsCappedAtNineThousandASecond)
{
    writer->charsPerSecond = 1e9f;
    Write("abc");
    Record(10);
    // At most one character a frame gets out however fast it is asked to go.
    EXPECT_THAT(finishFrames, testing::ElementsAre(3));
}

TEST_F(TypeWriterTest, WholeCodePointsAreWritten)
{
    // One character a frame, so each recorded entry adds one code point. They are 2, 4 and 1 bytes
    // long, and stepping by bytes would leave broken text on the label.
    writer->charsPerSecond = 60.0f;
    Write("é🌷a");
    const auto shown = Record(10);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].second, "é");
    EXPECT_EQ(shown[1].second, "é🌷");
    EXPECT_EQ(shown[2].second, "é🌷a");
}

TEST_F(TypeWriterTest, AnEmptyTextFinishesAtOnceAndEmptiesTheLabel)
{
    Write("");
    EXPECT_THAT(finishFrames, testing::ElementsAre(0));
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(TypeWriterTest, ANewTextWhileWritingRestartsWithoutFinishingTheOldOne)
{
    Write("Hello there");
    // Ten frames are too few for eleven characters at four frames each, so the text is still being
    // written when the next one replaces it.
    Step(10);
    EXPECT_TRUE(writer->IsWriting());
    Write("Yo");
    EXPECT_EQ(label->GetText(), "Y");
    EXPECT_EQ(writer->textToWrite, "Yo");
    Record(60);
    EXPECT_EQ(label->GetText(), "Yo");
    // A single entry, 8 frames after the second Write, shows that the replaced text raised no
    // finish of its own.
    EXPECT_THAT(finishFrames, testing::ElementsAre(2 * FramesFor(1.0 / 16.0)));
    EXPECT_FALSE(writer->IsWriting());
}

TEST_F(TypeWriterTest, CompletingShowsTheWholeTextAtOnceAndFinishesOnce)
{
    Write("Hello there");
    Step(3);
    writer->CompleteText();
    EXPECT_EQ(label->GetText(), "Hello there");
    EXPECT_FALSE(writer->IsWriting());
    EXPECT_EQ(finishFrames.size(), 1u);
    writer->CompleteText(); // nothing is being written any more
    // Runs past frame 44, where the text would have ended by itself, so a sequence left running
    // would show up as a second finish.
    Step(60);
    EXPECT_EQ(label->GetText(), "Hello there");
    EXPECT_EQ(finishFrames.size(), 1u);
}

TEST_F(TypeWriterTest, AListenerMayStartTheNextTextWhenOneFinishes)
{
    // "A" finishes, its listener writes "" which finishes at once, whose listener writes "Hi".
    std::vector<std::string> lines{ "", "Hi" };
    const Engine::Subscription finishListener = writer->onFinished.Subscribe([&] {
        if (!lines.empty()) {
            const std::string next = lines.front();
            // Removed before WriteText, because the empty text raises onFinished again inside that
            // call. The nested call must find "Hi" at the front, or it would write the empty text
            // again without end.
            lines.erase(lines.begin());
            writer->WriteText(next);
        }
    });
    Write("A");
    for (int frame = 0; frame < 30 && finishFrames.size() < 2; ++frame)
        Step();
    // Both finishes fall within one step: "A" ends, and the empty text started by its listener
    // ends at once.
    ASSERT_EQ(finishFrames.size(), 2u);
    EXPECT_EQ(label->GetText(), "H");
    EXPECT_TRUE(writer->IsWriting());

    // The writer of "Hi" must be the one this stops, so that only one sequence writes.
    Write("B");
    Step(60);
    EXPECT_EQ(label->GetText(), "B");
    // Only "B" adds a finish. "Hi" was stopped, and the listener has no lines left to start.
    EXPECT_EQ(finishFrames.size(), 3u);
}

struct CodePointCase {
    std::string text;
    // A byte offset, not a character count: in "a🌷" the flower starts at 1. The expected length is
    // in bytes too.
    size_t index;
    size_t expected;
};

class TypeWriterCodePointTest : public testing::TestWithParam<CodePointCase> {};

TEST_P(TypeWriterCodePointTest, MeasuresOneCodePoint)
{
    EXPECT_EQ(TypeWriter::CodePointLength(GetParam().text, GetParam().index), GetParam().expected);
}

// Malformed input measures 1, so a caller can still move forward. Some literals are split before
// "a" because a hex escape takes in every hex digit that follows, and "a" is one.
INSTANTIATE_TEST_SUITE_P(
    Utf8, TypeWriterCodePointTest,
    testing::Values(CodePointCase{ "a", 0, 1 }, CodePointCase{ "é", 0, 2 }, CodePointCase{ "€", 0, 3 },
                    CodePointCase{ "🌷", 0, 4 }, CodePointCase{ "\xE2\x82", 0, 1 } /* cut short */,
                    CodePointCase{ "\x80"
                                   "a",
                                   0, 1 } /* stray continuation byte */,
                    CodePointCase{ "\xC3"
                                   "a",
                                   0, 1 } /* lead without its continuation */,
                    CodePointCase{ "\xFF", 0, 1 }, CodePointCase{ "a🌷", 1, 4 }));

} // namespace
