/*
 * Records what a suspended coroutine waits for and decides when it may go on. Each await_transform
 * overload writes the wait into the promise, which Step later tests before resuming. Routines that
 * await one another form a chain through child, and GetWake and Step look only at its innermost
 * unfinished member, since the outer ones wait for that one.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Time.h"

namespace Engine {

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame)
{
    wait = WaitKind::Frame;
    resumeFrame = Time::FrameCount() + 1;
    return { false };
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds request)
{
    // Always at least one frame later, and then the first frame whose start time is past the wait.
    wait = WaitKind::Seconds;
    resumeFrame = Time::FrameCount() + 1;
    resumeTime = Time::GameTime() + request.seconds;
    return { false };
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil request)
{
    // A predicate that already holds goes on without suspending, in the same frame. An empty one
    // waits a frame, and Step then counts it as fulfilled.
    if (request.predicate && request.predicate()) {
        wait = WaitKind::None;
        return { true };
    }
    wait = WaitKind::Predicate;
    resumeFrame = Time::FrameCount() + 1;
    predicate = std::move(request.predicate);
    return { false };
}

Routine::Handle Routine::FindLeaf() const
{
    Handle leaf = handle;
    // Needs a non-null handle, so the callers test IsDone first.
    while (leaf.promise().child && !leaf.promise().child.done())
        leaf = leaf.promise().child;
    return leaf;
}

Routine::Wake Routine::GetWake() const
{
    if (IsDone())
        return {};
    const promise_type& promise = FindLeaf().promise();
    return { promise.wait, promise.resumeFrame, promise.resumeTime };
}

bool Routine::Step(int64_t frame, double gameTime)
{
    if (IsDone())
        return false;
    Handle leaf = FindLeaf();
    promise_type& promise = leaf.promise();
    bool ready = false;
    switch (promise.wait) {
    case WaitKind::None: ready = true; break;
    case WaitKind::Frame: ready = frame >= promise.resumeFrame; break;
    case WaitKind::Seconds:
        // A 0.5 s wait begun at 1.0 has resumeTime 1.5; a frame at 1.49999995 still passes thanks
        // to the tolerance.
        ready = frame >= promise.resumeFrame && gameTime + TimeTolerance >= promise.resumeTime;
        break;
    case WaitKind::Predicate: ready = frame >= promise.resumeFrame && (!promise.predicate || promise.predicate()); break;
    case WaitKind::Child: ready = false; break;
    }
    if (!ready)
        return false;
    // Cleared before resuming, because the coroutine may reach its next await inside resume() and
    // record a new wait here.
    promise.wait = WaitKind::None;
    promise.predicate = nullptr;
    leaf.resume();
    // Inner exceptions travel outwards through the awaits; one that ended the outermost routine is
    // handed to the scheduler.
    if (handle.done() && handle.promise().exception)
        std::rethrow_exception(std::exchange(handle.promise().exception, nullptr));
    return true;
}

} // namespace Engine
