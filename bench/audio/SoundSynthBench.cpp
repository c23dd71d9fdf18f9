/*
 * Times how long it takes to synthesise the game's audio: the music loop and the named sounds
 * together, then each part alone, which shows where a slower total comes from. Buffers are created
 * and freed inside the timed loop, so memory handling is part of the figures.
 */
#include "engine/audio/SoundSynth.h"

#include <benchmark/benchmark.h>

namespace {

using Engine::SoundSynth;

// Everything the game makes at start: the music loop and every sound. Start-up budget: 50 ms.
void BM_SynthesiseAllClips(benchmark::State& state)
{
    for (auto _ : state) {
        Engine::PcmBuffer music = SoundSynth::MakeMusicLoop();
        // Marks the samples as used; without this the compiler could drop the work being timed.
        benchmark::DoNotOptimize(music.samples.data());
        for (std::string_view name : SoundSynth::GetSoundNames()) {
            Engine::PcmBuffer sound = SoundSynth::MakeSound(name);
            benchmark::DoNotOptimize(sound.samples.data());
        }
    }
}
// Reported in milliseconds to compare directly with the start-up budget.
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusicLoop(benchmark::State& state)
{
    for (auto _ : state) {
        Engine::PcmBuffer music = SoundSynth::MakeMusicLoop();
        benchmark::DoNotOptimize(music.samples.data());
    }
}
BENCHMARK(BM_SynthesiseMusicLoop)->Unit(benchmark::kMillisecond);

void BM_SynthesiseSounds(benchmark::State& state)
{
    for (auto _ : state)
        for (std::string_view name : SoundSynth::GetSoundNames()) {
            Engine::PcmBuffer sound = SoundSynth::MakeSound(name);
            benchmark::DoNotOptimize(sound.samples.data());
        }
}
BENCHMARK(BM_SynthesiseSounds)->Unit(benchmark::kMillisecond);

} // namespace
