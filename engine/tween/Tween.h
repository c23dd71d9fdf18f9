#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"

#include <cstdint>
#include <functional>
#include <span>

namespace Engine {

class Sequence;
class TweenManager;

// How a looping tween plays its next loop: from the start again, or back and forth.
enum class LoopType { Restart,
                      Yoyo };

std::span<const EnumName<LoopType>> EnumNames(LoopType);

// Something that changes over time: a value tween (move, scale, colour, float, punch) or a sequence
// of them. A tween waits out its delay, then plays its loops; each loop maps the elapsed time through
// the easing curve onto the tween's own state.
//
// Tweens belong to the TweenManager (or to the sequence they were added to); code keeps a Ref<Tween>,
// which reads null once the tween was killed or has completed. A tween with a target dies with it:
// its callbacks are not called once the target is gone. Settings are fixed once the tween started or
// joined a sequence, so set them right after creating it.
class Tween : public Object {
public:
    ~Tween() override;

    Tween& SetEasing(Easing value);
    Tween& SetDelay(double seconds);
    // count: number of plays; -1 loops until killed. A Yoyo loop plays every second loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Ties a tween without a target (a value tween, a sequence) to an object or component, so the
    // tween is killed when it is destroyed. A tween that already has a target keeps it.
    Tween& SetTarget(const Object& target);
    // Called after every update of the tween's state.
    Tween& OnUpdate(std::function<void()> callback);
    // Called once when the last loop has finished (or when it is killed with complete = true).
    Tween& OnComplete(std::function<void()> callback);

    Easing GetEasing() const { return easing; }
    double GetDelay() const { return delay; }
    int GetLoops() const { return loops; }
    LoopType GetLoopType() const { return loopType; }
    // One loop, without the delay.
    double GetDuration() const { return duration; }
    // Delay plus all loops; infinite for endless loops.
    double GetTotalDuration() const;
    ObjectId GetTargetId() const { return target.GetId(); }

    // Stops the tween for good. With complete, it first jumps to its end state (the end value, or the
    // start value after an even number of Yoyo loops; an endless tween to the end of a forward loop)
    // and raises OnComplete. A nested tween is killed inside its sequence, which plays on.
    void Kill(bool complete = false);
    void Pause() { isPaused = true; }
    void Play() { isPaused = false; }

    // Not killed and not completed.
    bool IsActive() const { return !isKilled; }
    bool IsPlaying() const { return !isKilled && !isPaused; }
    // Past the delay: the start values were taken.
    bool HasBegun() const { return hasBegun; }
    bool IsNested() const { return parent != nullptr; }

protected:
    Tween(double duration, const Object* target, Easing easing = DefaultEasing);

    // Called once when the delay has passed: value tweens read their start values here.
    virtual void OnBegin() {}
    // Shows the state at eased progress (0 = start, 1 = end; Back and Elastic overshoot).
    virtual void Evaluate(double progress) = 0;
    // A Restart loop is about to play from its start again.
    virtual void OnRestart() {}
    // The tween was killed; a sequence kills its items.
    virtual void OnKilled() {}
    // Kills nested tweens of the target; only sequences hold any.
    virtual int KillNested(ObjectId targetId, bool complete)
    {
        (void)targetId;
        (void)complete;
        return 0;
    }
    virtual bool HasNestedTarget(ObjectId targetId) const
    {
        (void)targetId;
        return false;
    }

    void SetDuration(double seconds)
    {
        duration = seconds > 0.0 ? seconds : 0.0;
        inverseDuration = duration > 0.0 ? 1.0 / duration : 0.0;
    }
    // The target while OnBegin or Evaluate runs (null for a tween without one).
    Object* GetLiveTarget() const { return liveTarget; }
    // Changes whenever the tween was moved or killed; callers of user code compare it afterwards to
    // learn that a callback moved or killed the tween, and stop.
    uint64_t GetUpdateSerial() const { return updateSerial; }

private:
    friend class Sequence;
    friend class TweenManager;

    // Advances a top-level tween by one frame.
    void Step(double deltaTime) { MoveTo(position + deltaTime, false); }
    // Shows the state at a time since the tween was started (delay included). Time may go backwards
    // when a sequence rewinds.
    void GoTo(double time) { MoveTo(time, false); }
    void MoveTo(double time, bool isFinishing);
    void Finish();
    void RenderLoop(int loop, double loopTime);
    // False (and the tween is killed silently) when the target was destroyed.
    bool FindTarget();
    void MarkKilled();
    // Endless loops of nothing would never end: they count as one.
    int GetLoopCount() const { return loops < 0 && duration <= 0.0 ? 1 : loops; }

    // Ordered so that what every frame reads shares the first cache lines.
    Ref<Object> target;
    Object* liveTarget = nullptr;
    double position = 0.0; // seconds since the tween was started, delay included
    double delay = 0.0;
    double duration;
    double inverseDuration; // 1 / duration, 0 for a tween without duration
    int loops = 1;
    int currentLoop = -1; // the loop last shown; -1 = nothing shown yet (or rewound before the delay)
    Easing easing;
    LoopType loopType = LoopType::Restart;
    bool hasBegun = false;
    bool isFinished = false; // the end state is shown and OnComplete was raised
    bool isKilled = false;
    bool isKilling = false; // inside Kill
    bool isPaused = false;
    uint64_t updateSerial = 0;
    Sequence* parent = nullptr;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

} // namespace Engine
