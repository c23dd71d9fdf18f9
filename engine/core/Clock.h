#pragma once

#include <chrono>
#include <memory>

namespace Engine {

// Where the frame loop gets its seconds from: the steady wall clock in play, a virtual clock that
// only moves when told to in tests and headless runs.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    double Seconds() const override;

private:
    std::chrono::steady_clock::time_point start;
};

class VirtualClock final : public Clock {
public:
    double Seconds() const override { return seconds; }
    void Advance(double delta) { seconds += delta; }

private:
    double seconds = 0.0;
};

} // namespace Engine
