#pragma once

#include "engine/routines/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

// Awaitables of a routine.
struct NextFrame {};
struct WaitSeconds {
    double seconds = 0.0;
};
struct WaitUntil {
    std::function<bool()> predicate;
};

// A timed sequence written as a C++20 coroutine. It runs at once up to its first suspension when it is
// called; a component then hands it to StartRoutine, and the scene's scheduler resumes it in the
// routine phase of later frames. A routine that awaits another routine resumes in the same frame in
// which the inner one finishes. Destroying the Routine (or stopping it) destroys the whole chain.
class Routine {
public:
    struct promise_type;
    using Handle = CoroutineHandle<promise_type>;

    enum class WaitKind { None,
                          Frame,
                          Seconds,
                          Predicate,
                          Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        int64_t resumeFrame = 0; // earliest frame to resume in
        double resumeTime = 0.0; // for Seconds: earliest game time
        std::function<bool()> predicate;
        Handle child;  // the routine this one awaits, if any
        Handle parent; // the routine that awaits this one, if any
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        SuspendNever initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            CoroutineHandle<> await_suspend(Handle finished) noexcept
            {
                Handle waiting = finished.promise().parent;
                if (waiting) {
                    waiting.promise().child = nullptr;
                    waiting.promise().wait = WaitKind::None;
                    return waiting;
                }
                return NoopCoroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct WaitAwaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(WaitUntil wait);

        struct ChildAwaiter {
            Routine& child;
            bool await_ready() const noexcept { return child.IsDone(); }
            void await_suspend(Handle waiting) noexcept
            {
                waiting.promise().wait = WaitKind::Child;
                waiting.promise().child = child.handle;
                child.handle.promise().parent = waiting;
            }
            // An exception that ended the inner routine goes on in the outer one.
            void await_resume() const
            {
                if (child.handle && child.handle.promise().exception)
                    std::rethrow_exception(std::exchange(child.handle.promise().exception, nullptr));
            }
        };
        ChildAwaiter await_transform(Routine& child) { return { child }; }
        ChildAwaiter await_transform(Routine&& child) { return { child }; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsDone() const { return !handle || handle.done(); }

    // Resumes the innermost awaited routine if its wait is over. Returns true when it resumed.
    // Rethrows an exception that escaped the routine.
    bool Step(int64_t frame, double gameTime);

    // What the innermost awaited routine waits for: the scheduler files a routine by it, so that one
    // waiting on a time is not looked at before that time.
    struct Wake {
        WaitKind kind = WaitKind::None;
        int64_t frame = 0; // earliest frame
        double time = 0.0; // Seconds: earliest game time
    };
    Wake GetWake() const;

    void Destroy()
    {
        if (handle) {
            handle.destroy();
            handle = nullptr;
        }
    }

    // Frame times are sums of fractions; a hair of tolerance keeps "0.5 s later" on the intended frame.
    static constexpr double TimeTolerance = 1e-7;

private:
    explicit Routine(Handle handle) : handle(handle) {}
    Handle FindLeaf() const;
    Handle handle;
};

} // namespace Engine
