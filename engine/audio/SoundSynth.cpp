#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <span>

// Section index: wave tables; the mixing buffer; voices (partials, pads, noise); the music loop;
// the sounds.

namespace Engine {
namespace {

// Section: wave tables. Oscillators read one period from a table with a 32-bit phase accumulator;
// that keeps synthesis of the whole set in a few milliseconds.
constexpr int TableBits = 12;
constexpr uint32_t TableSize = 1u << TableBits;
constexpr int FractionBits = 32 - TableBits;
constexpr float FractionScale = 1.0f / static_cast<float>(1u << FractionBits);

struct WaveTable {
    std::array<float, TableSize + 1> values{};

    // harmonics[k] is the amplitude of harmonic k + 1.
    explicit WaveTable(std::span<const float> harmonics)
    {
        for (uint32_t i = 0; i <= TableSize; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / TableSize;
            double value = 0.0;
            for (size_t k = 0; k < harmonics.size(); ++k)
                value += harmonics[k] * std::sin(angle * static_cast<double>(k + 1));
            values[i] = static_cast<float>(value);
        }
    }

    float At(uint32_t phase) const
    {
        const uint32_t index = phase >> FractionBits;
        const float fraction = static_cast<float>(phase & ((1u << FractionBits) - 1)) * FractionScale;
        return values[index] + (values[index + 1] - values[index]) * fraction;
    }
};

const WaveTable& SineTable()
{
    static const float harmonics[] = { 1.0f };
    static const WaveTable table(harmonics);
    return table;
}

// A soft, round tone for the pad: mostly fundamental with a little second and third harmonic.
const WaveTable& WarmTable()
{
    static const float harmonics[] = { 1.0f, 0.22f, 0.07f };
    static const WaveTable table(harmonics);
    return table;
}

uint32_t PhaseStep(double frequency, int sampleRate)
{
    return static_cast<uint32_t>(frequency / sampleRate * 4294967296.0);
}

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Section: the mixing buffer. Float samples, interleaved; a looped buffer wraps voices that run past
// its end around to its start, so the loop point is seamless.
class MixBuffer {
public:
    MixBuffer(int sampleRate, int channels, double seconds, bool isLooped)
        : sampleRate(sampleRate), channels(channels), frameCount(static_cast<int64_t>(std::llround(seconds * sampleRate))),
          isLooped(isLooped), data(static_cast<size_t>(frameCount * channels), 0.0f)
    {
    }

    int GetSampleRate() const { return sampleRate; }
    int GetChannels() const { return channels; }
    int64_t FrameOf(double seconds) const { return static_cast<int64_t>(std::llround(seconds * sampleRate)); }

    // Calls write(frame, i) for the frames startFrame .. startFrame + count - 1, where frame points at
    // the frame's first channel and i counts from 0. Looped buffers wrap; others skip frames outside.
    // Runs are contiguous, so the writer is a tight loop.
    template <class Write>
    void ForFrames(int64_t startFrame, int64_t count, Write&& write)
    {
        int64_t i = 0;
        if (!isLooped) {
            const int64_t skip = std::max<int64_t>(0, -startFrame);
            const int64_t end = std::min(count, frameCount - startFrame);
            for (i = skip; i < end; ++i)
                write(&data[static_cast<size_t>((startFrame + i) * channels)], i);
            return;
        }
        int64_t frame = ((startFrame % frameCount) + frameCount) % frameCount;
        while (i < count) {
            const int64_t run = std::min(count - i, frameCount - frame);
            float* at = &data[static_cast<size_t>(frame * channels)];
            for (int64_t k = 0; k < run; ++k, ++i, at += channels)
                write(at, i);
            frame = 0;
        }
    }

    // A ping-pong echo: the first tap is the signal delayed and crossed to the other channel, the
    // second delayed twice as long on its own side.
    void AddEcho(double delaySeconds, float firstGain, float secondGain)
    {
        const std::vector<float> dry = data;
        const int64_t delay = FrameOf(delaySeconds);
        const bool isStereo = channels == 2;
        for (int tap = 1; tap <= 2; ++tap) {
            const float gain = tap == 1 ? firstGain : secondGain;
            const bool isCrossed = isStereo && tap == 1;
            const int64_t shift = delay * tap;
            for (int64_t frame = 0; frame < frameCount; ++frame) {
                int64_t source = frame - shift;
                if (source < 0) {
                    if (!isLooped)
                        continue;
                    source = ((source % frameCount) + frameCount) % frameCount;
                }
                const float* from = &dry[static_cast<size_t>(source * channels)];
                float* to = &data[static_cast<size_t>(frame * channels)];
                if (!isStereo) {
                    to[0] += from[0] * gain;
                } else if (isCrossed) {
                    to[0] += from[1] * gain;
                    to[1] += from[0] * gain;
                } else {
                    to[0] += from[0] * gain;
                    to[1] += from[1] * gain;
                }
            }
        }
    }

    void AddFrom(const MixBuffer& other, float gain)
    {
        for (size_t i = 0; i < data.size() && i < other.data.size(); ++i)
            data[i] += other.data[i] * gain;
    }

    // Scales to the given peak (0..1 of full scale) and converts to 16-bit samples.
    PcmBuffer ToPcm(float peak) const
    {
        float largest = 0.0f;
        for (float sample : data)
            largest = std::max(largest, std::abs(sample));
        const float scale = largest > 0.0f ? peak * 32767.0f / largest : 0.0f;
        PcmBuffer pcm;
        pcm.sampleRate = sampleRate;
        pcm.channels = channels;
        pcm.samples.resize(data.size());
        for (size_t i = 0; i < data.size(); ++i) {
            const float value = std::clamp(data[i] * scale, -32767.0f, 32767.0f);
            pcm.samples[i] = static_cast<int16_t>(value + (value >= 0.0f ? 0.5f : -0.5f));
        }
        return pcm;
    }

private:
    int sampleRate;
    int channels;
    int64_t frameCount;
    bool isLooped;
    std::vector<float> data;
};

// Section: voices.
struct Partial {
    double ratio; // of the note's frequency
    float amplitude;
    double decaySeconds; // time for the level to fall to 1/e; 0 = held
};

struct Strike {
    double start;
    double length;
    double frequency;
    float level = 1.0f;
    float panLeft = 1.0f;
    float panRight = 1.0f;
    double attackSeconds = 0.003;
};

// A struck or plucked note, alone and at full level: each partial starts at once and fades on its
// own time, and is no longer computed once it has fallen by 60 dB. A short attack and a release
// over the last few milliseconds keep the voice from clicking.
std::vector<float> RenderStrike(int sampleRate, double length, double frequency, double attackSeconds,
                                std::span<const Partial> partials)
{
    const auto frames = static_cast<int64_t>(std::llround(length * sampleRate));
    std::vector<float> voice(static_cast<size_t>(frames), 0.0f);
    const WaveTable& table = SineTable();
    for (const Partial& partial : partials) {
        const double partialFrequency = frequency * partial.ratio;
        if (partialFrequency >= 0.45 * sampleRate)
            continue;
        const uint32_t step = PhaseStep(partialFrequency, sampleRate);
        int64_t audibleFrames = frames;
        float decay = 1.0f;
        if (partial.decaySeconds > 0.0) {
            decay = static_cast<float>(std::exp(-1.0 / (partial.decaySeconds * sampleRate)));
            audibleFrames = std::min(frames, static_cast<int64_t>(6.9 * partial.decaySeconds * sampleRate));
        }
        uint32_t phase = 0;
        float level = partial.amplitude;
        float* out = voice.data();
        for (int64_t i = 0; i < audibleFrames; ++i) {
            out[i] += table.At(phase) * level;
            phase += step;
            level *= decay;
        }
    }
    const int64_t attackFrames = std::min<int64_t>(frames, std::max<int64_t>(1, std::llround(attackSeconds * sampleRate)));
    for (int64_t i = 0; i < attackFrames; ++i)
        voice[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(attackFrames);
    const int64_t releaseFrames = std::max<int64_t>(1, std::min<int64_t>(frames / 4, std::llround(0.03 * sampleRate)));
    for (int64_t i = std::max<int64_t>(0, frames - releaseFrames); i < frames; ++i)
        voice[static_cast<size_t>(i)] *= static_cast<float>(frames - i) / static_cast<float>(releaseFrames);
    return voice;
}

// Adds a mono voice at a level, weighted per side.
void AddVoice(MixBuffer& mix, double start, const std::vector<float>& voice, float level, float panLeft, float panRight)
{
    const int channels = mix.GetChannels();
    const float left = level * (channels == 1 ? 0.5f * (panLeft + panRight) : panLeft);
    const float right = level * panRight;
    const float* in = voice.data();
    mix.ForFrames(mix.FrameOf(start), static_cast<int64_t>(voice.size()), [&](float* frame, int64_t i) {
        frame[0] += in[i] * left;
        if (channels == 2)
            frame[1] += in[i] * right;
    });
}

void AddStrike(MixBuffer& mix, const Strike& strike, std::span<const Partial> partials)
{
    AddVoice(mix, strike.start, RenderStrike(mix.GetSampleRate(), strike.length, strike.frequency, strike.attackSeconds, partials),
             strike.level, strike.panLeft, strike.panRight);
}

// A held pad note, in stereo: two slightly detuned voices, one per side, that swell in and out
// along smooth S-shaped fades.
std::vector<float> RenderPadNote(int sampleRate, double length, double fadeSeconds, double frequency)
{
    const auto frames = static_cast<int64_t>(std::llround(length * sampleRate));
    const int64_t fadeFrames = std::max<int64_t>(1, std::llround(fadeSeconds * sampleRate));
    const float fadeStep = 1.0f / static_cast<float>(fadeFrames);
    std::vector<float> voice(static_cast<size_t>(frames * 2));
    const WaveTable& table = WarmTable();
    const uint32_t leftStep = PhaseStep(frequency * 0.9975, sampleRate);
    const uint32_t rightStep = PhaseStep(frequency * 1.0025, sampleRate);
    uint32_t leftPhase = 0;
    uint32_t rightPhase = 1u << 30; // a quarter period apart, so the two sides do not start in step
    for (int64_t i = 0; i < frames; ++i) {
        float envelope = 1.0f;
        const int64_t edge = std::min(i, frames - 1 - i);
        if (edge < fadeFrames) {
            const float x = static_cast<float>(edge) * fadeStep;
            envelope = x * x * (3.0f - 2.0f * x);
        }
        const float left = table.At(leftPhase) * envelope;
        const float right = table.At(rightPhase) * envelope;
        voice[static_cast<size_t>(i * 2)] = left + 0.25f * right;
        voice[static_cast<size_t>(i * 2 + 1)] = right + 0.25f * left;
        leftPhase += leftStep;
        rightPhase += rightStep;
    }
    return voice;
}

void AddStereoVoice(MixBuffer& mix, double start, const std::vector<float>& voice, float level)
{
    const float* in = voice.data();
    mix.ForFrames(mix.FrameOf(start), static_cast<int64_t>(voice.size() / 2), [&](float* frame, int64_t i) {
        frame[0] += in[i * 2] * level;
        frame[1] += in[i * 2 + 1] * level;
    });
}

// Deterministic white noise.
class Noise {
public:
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state = 0x9E3779B9u;
};

// Section: the music loop. Four bars of four seconds: C, A minor, F and G suspended under a
// music-box arpeggio on the C major pentatonic scale, with a soft bass and a ping-pong echo.
struct Bar {
    int bass;
    std::array<int, 4> pad;
    std::array<int, 8> arpeggio; // 0 = rest
};

constexpr std::array<Bar, 4> bars = { {
    { 48, { 60, 64, 67, 74 }, { 72, 76, 79, 81, 79, 76, 74, 76 } },
    { 45, { 57, 60, 64, 67 }, { 69, 72, 76, 79, 76, 72, 74, 0 } },
    { 41, { 53, 57, 60, 67 }, { 69, 72, 79, 81, 79, 72, 74, 72 } },
    { 43, { 55, 60, 62, 69 }, { 67, 74, 79, 81, 79, 74, 76, 0 } },
} };

PcmBuffer MakeMusic()
{
    constexpr double barSeconds = SoundSynth::MusicLoopSeconds / bars.size();
    constexpr double stepSeconds = barSeconds / 8.0;
    constexpr int sampleRate = SoundSynth::MusicSampleRate;
    MixBuffer bed(sampleRate, 2, SoundSynth::MusicLoopSeconds, true);
    MixBuffer box(sampleRate, 2, SoundSynth::MusicLoopSeconds, true);

    static constexpr Partial boxPartials[] = { { 1.0, 1.0f, 0.9 }, { 2.0, 0.28f, 0.35 }, { 3.0, 0.1f, 0.18 }, { 4.2, 0.05f, 0.08 } };
    static constexpr Partial bassPartials[] = { { 1.0, 1.0f, 2.5 }, { 2.0, 0.15f, 1.0 } };
    // Notes recur across the bars; each pitch is rendered once and mixed in wherever it plays.
    std::map<int, std::vector<float>> boxNotes;
    std::map<int, std::vector<float>> padNotes;
    for (size_t barIndex = 0; barIndex < bars.size(); ++barIndex) {
        const Bar& bar = bars[barIndex];
        const double barStart = static_cast<double>(barIndex) * barSeconds;
        // Pad chords overlap their neighbours by a second on each side, crossfading.
        for (int note : bar.pad) {
            auto [pad, isNew] = padNotes.try_emplace(note);
            if (isNew)
                pad->second = RenderPadNote(sampleRate, barSeconds + 2.0, 1.6, NoteFrequency(note));
            AddStereoVoice(bed, barStart - 1.0, pad->second, 0.16f);
        }
        AddStrike(bed, { barStart, barSeconds, NoteFrequency(bar.bass), 0.55f, 1.0f, 1.0f, 0.02 }, bassPartials);
        for (size_t step = 0; step < bar.arpeggio.size(); ++step) {
            const int note = bar.arpeggio[step];
            if (note == 0)
                continue;
            auto [voice, isNew] = boxNotes.try_emplace(note);
            if (isNew)
                voice->second = RenderStrike(sampleRate, 1.8, NoteFrequency(note), 0.003, boxPartials);
            // Gentle accents on the beats, and notes that drift a little left and right.
            const float level = step % 2 == 0 ? 0.55f : 0.4f;
            const float pan = step % 4 < 2 ? 0.8f : 1.0f;
            AddVoice(box, barStart + static_cast<double>(step) * stepSeconds, voice->second, level, pan, 1.8f - pan);
        }
    }
    box.AddEcho(stepSeconds * 1.5, 0.32f, 0.14f);
    bed.AddFrom(box, 1.0f);
    return bed.ToPcm(0.45f);
}

// Section: the sounds.
PcmBuffer MakeTap()
{
    MixBuffer mix(SoundSynth::SoundSampleRate, 1, 0.09, false);
    static constexpr Partial partials[] = { { 1.0, 1.0f, 0.025 }, { 2.0, 0.2f, 0.012 } };
    AddStrike(mix, { 0.0, 0.09, 740.0, 1.0f, 1.0f, 1.0f, 0.002 }, partials);
    return mix.ToPcm(0.35f);
}

PcmBuffer MakeMerge()
{
    MixBuffer mix(SoundSynth::SoundSampleRate, 1, 0.75, false);
    static constexpr Partial chime[] = { { 1.0, 1.0f, 0.28 }, { 2.0, 0.3f, 0.12 }, { 3.0, 0.08f, 0.06 } };
    const int notes[] = { 84, 88, 91 };
    for (int i = 0; i < 3; ++i)
        AddStrike(mix, { 0.07 * i, 0.75 - 0.07 * i, NoteFrequency(notes[i]), 0.8f + 0.1f * static_cast<float>(i) }, chime);
    return mix.ToPcm(0.5f);
}

PcmBuffer MakeThrow()
{
    constexpr double seconds = 0.35;
    MixBuffer mix(SoundSynth::SoundSampleRate, 1, seconds, false);
    Noise noise;
    const int sampleRate = mix.GetSampleRate();
    const int64_t frames = mix.FrameOf(seconds);
    float low = 0.0f;
    float lower = 0.0f;
    mix.ForFrames(0, frames, [&](float* frame, int64_t i) {
        const double t = static_cast<double>(i) / static_cast<double>(frames);
        const double arch = std::sin(std::numbers::pi * t);
        // The cutoff of two gentle low-pass stages sweeps up and back down, which the ear hears as
        // air rushing past.
        const double cutoff = 350.0 + 2400.0 * arch;
        const auto alpha = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate));
        low += alpha * (noise.Next() - low);
        lower += alpha * (low - lower);
        frame[0] += lower * static_cast<float>(arch * arch);
    });
    return mix.ToPcm(0.4f);
}

// Bell partials are not harmonic; these ratios give a small, clear hand bell.
constexpr Partial bellPartials[] = { { 1.0, 1.0f, 0.5 }, { 2.76, 0.4f, 0.22 }, { 5.4, 0.18f, 0.1 }, { 8.93, 0.07f, 0.05 } };

PcmBuffer MakeOrder()
{
    MixBuffer mix(SoundSynth::SoundSampleRate, 1, 1.0, false);
    AddStrike(mix, { 0.0, 1.0, NoteFrequency(79), 0.9f }, bellPartials);
    AddStrike(mix, { 0.16, 0.84, NoteFrequency(84), 1.0f }, bellPartials);
    return mix.ToPcm(0.5f);
}

PcmBuffer MakeLevelUp()
{
    MixBuffer mix(SoundSynth::SoundSampleRate, 1, 1.3, false);
    static constexpr Partial horn[] = { { 1.0, 1.0f, 1.2 }, { 2.0, 0.5f, 0.8 }, { 3.0, 0.28f, 0.5 }, { 4.0, 0.12f, 0.35 } };
    const int notes[] = { 72, 76, 79 };
    for (int i = 0; i < 3; ++i)
        AddStrike(mix, { 0.12 * i, 0.16, NoteFrequency(notes[i]), 0.8f, 1.0f, 1.0f, 0.012 }, horn);
    AddStrike(mix, { 0.36, 0.94, NoteFrequency(84), 1.0f, 1.0f, 1.0f, 0.015 }, horn);
    AddStrike(mix, { 0.36, 0.94, NoteFrequency(76), 0.5f, 1.0f, 1.0f, 0.015 }, horn);
    return mix.ToPcm(0.5f);
}

PcmBuffer MakeQuest()
{
    MixBuffer mix(SoundSynth::SoundSampleRate, 1, 1.8, false);
    static constexpr Partial pluck[] = { { 1.0, 1.0f, 0.45 }, { 2.0, 0.25f, 0.2 }, { 3.0, 0.08f, 0.1 } };
    const int rising[] = { 67, 72, 76, 79, 84 };
    for (int i = 0; i < 5; ++i)
        AddStrike(mix, { 0.09 * i, 0.6, NoteFrequency(rising[i]), 0.7f }, pluck);
    // The closing chord shimmers: each note pairs with a copy a few cents sharp that beats against it.
    static constexpr Partial shimmer[] = { { 1.0, 0.6f, 0.7 }, { 1.004, 0.45f, 0.7 }, { 2.0, 0.15f, 0.35 } };
    for (int note : { 72, 76, 79, 84 })
        AddStrike(mix, { 0.5, 1.3, NoteFrequency(note), 0.6f, 1.0f, 1.0f, 0.03 }, shimmer);
    AddStrike(mix, { 0.5, 1.3, NoteFrequency(96), 0.25f }, bellPartials);
    return mix.ToPcm(0.5f);
}

} // namespace

const std::vector<std::string_view>& SoundSynth::GetSoundNames()
{
    static const std::vector<std::string_view> names = { "tap", "merge", "throw", "order", "levelup", "quest" };
    return names;
}

double SoundSynth::GetClipSeconds(std::string_view name)
{
    // The lengths the makers above give their mixes.
    struct Length {
        std::string_view name;
        double seconds;
    };
    static constexpr Length lengths[] = { { MusicClip, MusicLoopSeconds }, { "tap", 0.09 }, { "merge", 0.75 }, { "throw", 0.35 }, { "order", 1.0 }, { "levelup", 1.3 }, { "quest", 1.8 } };
    for (const Length& length : lengths)
        if (length.name == name)
            return length.seconds;
    return 0.0;
}

PcmBuffer SoundSynth::MakeMusicLoop() { return MakeMusic(); }

PcmBuffer SoundSynth::MakeSound(std::string_view name)
{
    if (name == "tap")
        return MakeTap();
    if (name == "merge")
        return MakeMerge();
    if (name == "throw")
        return MakeThrow();
    if (name == "order")
        return MakeOrder();
    if (name == "levelup")
        return MakeLevelUp();
    if (name == "quest")
        return MakeQuest();
    return {};
}

} // namespace Engine
