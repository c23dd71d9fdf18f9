/*
 * Measures seconds since its construction on a steady clock that never runs backwards.
 */
#include "engine/core/Clock.h"

namespace Engine {

RealClock::RealClock() : start(std::chrono::steady_clock::now()) {}

double RealClock::Seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Engine
