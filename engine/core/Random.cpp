/*
 * Draws uniform integers and floats from the object's own engine; an empty or reversed range
 * returns the lower bound without advancing the engine.
 */
#include "engine/core/Random.h"

namespace Engine {

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both of its ends, so Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(engine);
}

float Random::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive <= minInclusive)
        return minInclusive;
    std::uniform_real_distribution<float> distribution(minInclusive, maxInclusive);
    const float value = distribution(engine);
    return value > maxInclusive ? maxInclusive : value;
}

Random& Random::Default()
{
    static Random random;
    return random;
}

} // namespace Engine
