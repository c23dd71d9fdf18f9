#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// Uniform pseudo-random numbers. The default generator is seeded by --seed, so runs repeat.
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine(seed) {}

    void Seed(uint32_t seed) { engine.seed(seed); }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    static Random& Default();

private:
    std::mt19937 engine;
};

} // namespace Engine
