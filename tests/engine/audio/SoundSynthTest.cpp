/*
 * Judges the synthesised clips by measurable properties: frame count, peak level, a quiet ending,
 * a smooth loop point and identical output on repeated calls. The WAV encoder is tested apart from
 * the synthesiser, by letting SDL decode a small hand-written buffer and comparing the samples.
 */
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavEncoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using Engine::PcmBuffer;
using Engine::SoundSynth;

// Finds the largest jump between neighbouring frames within one channel, over the half-open range
// from fromFrame to toFrame. Samples are interleaved: in stereo, frame 3 of channel 1 is index 7
// and is compared with index 5. A range of fewer than two frames gives 0.
int LargestStep(const PcmBuffer& pcm, int64_t fromFrame, int64_t toFrame)
{
    int largest = 0;
    for (int64_t frame = fromFrame + 1; frame < toFrame; ++frame)
        for (int channel = 0; channel < pcm.channels; ++channel) {
            const int a = pcm.samples[static_cast<size_t>((frame - 1) * pcm.channels + channel)];
            const int b = pcm.samples[static_cast<size_t>(frame * pcm.channels + channel)];
            largest = std::max(largest, std::abs(b - a));
        }
    return largest;
}

TEST(SoundSynth, SoundsAreAudibleAndOfTheirLength)
{
    struct Case {
        const char* name;
        double seconds;
    };
    const Case cases[] = {
        { "tap", 0.09 },
        { "merge", 0.75 },
        { "throw", 0.35 },
        { "order", 1.0 },
        { "levelup", 1.3 },
        { "quest", 1.8 },
    };
    // A sound added to the synthesiser must also get a row above, or this count no longer matches.
    ASSERT_EQ(SoundSynth::GetSoundNames().size(), std::size(cases));
    for (const Case& test : cases) {
        const PcmBuffer pcm = SoundSynth::MakeSound(test.name);
        EXPECT_EQ(pcm.sampleRate, SoundSynth::SoundSampleRate) << test.name;
        EXPECT_EQ(pcm.channels, 1) << test.name;
        EXPECT_EQ(pcm.GetFrameCount(), std::llround(test.seconds * SoundSynth::SoundSampleRate)) << test.name;
        // Soft, but clearly there: the loudest sample lies between a tenth and two thirds of full scale.
        EXPECT_GT(pcm.GetPeak(), 3276) << test.name;
        EXPECT_LT(pcm.GetPeak(), 22000) << test.name;
        // It ends in silence, so stopping it clicks no more than it started.
        EXPECT_LT(std::abs(pcm.samples.back()), 200) << test.name;
    }
    // An unknown name gives an empty buffer, not an error.
    EXPECT_TRUE(SoundSynth::MakeSound("nonsense").samples.empty());
}

TEST(SoundSynth, MusicIsASixteenSecondStereoLoopWithoutASeam)
{
    const PcmBuffer music = SoundSynth::MakeMusicLoop();
    EXPECT_EQ(music.sampleRate, SoundSynth::MusicSampleRate);
    EXPECT_EQ(music.channels, 2);
    EXPECT_EQ(music.GetFrameCount(), 16 * SoundSynth::MusicSampleRate);
    EXPECT_DOUBLE_EQ(music.GetSeconds(), 16.0);
    EXPECT_GT(music.GetPeak(), 10000);

    // Every second of it sounds (no gap in the loop).
    for (int second = 0; second < 16; ++second) {
        int peak = 0;
        // Index frame * 2 picks the first channel only, so a second in which just the other
        // channel sounds would fail.
        for (int64_t frame = second * music.sampleRate; frame < (second + 1) * music.sampleRate; ++frame)
            peak = std::max(peak, std::abs(static_cast<int>(music.samples[static_cast<size_t>(frame * 2)])));
        EXPECT_GT(peak, 1000) << "second " << second;
    }

    // The step from the last frame back to the first is no larger than the steps inside the loop.
    const int64_t frames = music.GetFrameCount();
    int seam = 0;
    for (int channel = 0; channel < 2; ++channel)
        seam = std::max(seam, std::abs(music.samples[static_cast<size_t>(channel)] -
                                       music.samples[static_cast<size_t>((frames - 1) * 2 + channel)]));
    // The loop is its own yardstick here; the fixed limit on the next line still holds if the
    // music itself contains a very large step.
    EXPECT_LE(seam, LargestStep(music, 0, frames));
    EXPECT_LE(seam, 2000);
}

TEST(SoundSynth, OutputIsTheSameOnEveryRun)
{
    // Two separate calls must agree sample for sample, so any noise in a clip has to start from
    // the same state on each call. The cache test relies on this too when it compares cached clips
    // with newly made ones.
    EXPECT_EQ(SoundSynth::MakeSound("throw").samples, SoundSynth::MakeSound("throw").samples);
    EXPECT_EQ(SoundSynth::MakeSound("quest").samples, SoundSynth::MakeSound("quest").samples);
}

TEST(WavEncoder, SdlReadsBackTheSamples)
{
    PcmBuffer pcm;
    pcm.sampleRate = 22050;
    pcm.channels = 2;
    // Covers both ends of the 16-bit range and both signs. Eight samples make four stereo frames,
    // or 16 bytes, which follow a 44-byte header.
    pcm.samples = { 0, 1, -1, 32767, -32768, 1234, -4321, 7 };
    const std::vector<uint8_t> wav = Engine::EncodeWav(pcm);
    ASSERT_EQ(wav.size(), 44u + 16u);

    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close the stream itself. The decoded buffer belongs to SDL's
    // allocator and is released with SDL_FreeWAV after the copy.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &buffer, &length), nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.channels, 2);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    // Must stop the test on a mismatch, because the memcpy below writes this many bytes into a
    // vector of exactly 16.
    ASSERT_EQ(length, 16u);
    std::vector<int16_t> samples(8);
    std::memcpy(samples.data(), buffer, length); // the test machine is little-endian like the file
    SDL_FreeWAV(buffer);
    EXPECT_EQ(samples, pcm.samples);
}

} // namespace
