#include "engine/tween/Tween.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Frame times add up in binary fractions: 30 frames of 1/60 s fall short of 0.5 s by a rounding
// error. Times closer than this count as equal, so a tween ends on the frame it should.
constexpr double TimeEpsilon = 1e-6;

constexpr EnumName<LoopType> LoopTypeNames[] = {
    { LoopType::Restart, "Restart" },
    { LoopType::Yoyo, "Yoyo" },
};

} // namespace

std::span<const EnumName<LoopType>> EnumNames(LoopType) { return LoopTypeNames; }

Tween::Tween(double duration, const Object* target, Easing easing)
    : target(const_cast<Object*>(target)), easing(easing)
{
    SetDuration(duration);
}

Tween::~Tween() = default;

Tween& Tween::SetEasing(Easing value)
{
    easing = value;
    return *this;
}

Tween& Tween::SetDelay(double seconds)
{
    delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    loops = count < 0 ? -1 : std::max(1, count);
    loopType = type;
    return *this;
}

Tween& Tween::SetTarget(const Object& newTarget)
{
    if (target.GetId().IsNull())
        target = Ref<Object>(const_cast<Object*>(&newTarget));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    onComplete = std::move(callback);
    return *this;
}

double Tween::GetTotalDuration() const
{
    const int count = GetLoopCount();
    if (count < 0)
        return std::numeric_limits<double>::infinity();
    return delay + count * duration;
}

bool Tween::FindTarget()
{
    if (target.GetId().IsNull()) {
        liveTarget = nullptr;
        return true;
    }
    liveTarget = target.Get();
    if (liveTarget)
        return true;
    MarkKilled();
    return false;
}

void Tween::RenderLoop(int loop, double loopTime)
{
    currentLoop = loop;
    double t = duration > 0.0 ? std::clamp(loopTime * inverseDuration, 0.0, 1.0) : 1.0;
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1.0 - t;
    Evaluate(easing == Easing::Linear ? t : Ease(easing, t));
}

void Tween::MoveTo(double time, bool isFinishing)
{
    if (isKilled)
        return;
    const uint64_t serial = ++updateSerial;
    if (!FindTarget())
        return;
    position = time;
    const double playTime = time - delay;

    // Most calls land inside the loop shown last time.
    if (currentLoop >= 0 && !isFinishing && hasBegun) {
        const double loopTime = playTime - currentLoop * duration;
        if (loopTime >= TimeEpsilon && loopTime + TimeEpsilon < duration) {
            RenderLoop(currentLoop, loopTime);
            if (serial != updateSerial)
                return;
            isFinished = false;
            if (onUpdate)
                onUpdate();
            return;
        }
    }

    if (playTime < -TimeEpsilon && !isFinishing) {
        // Still waiting out the delay, or a sequence rewound to before it: show the start once.
        if (currentLoop >= 0) {
            RenderLoop(0, 0.0);
            currentLoop = -1;
        }
        isFinished = false;
        return;
    }
    if (!hasBegun) {
        hasBegun = true;
        OnBegin();
        if (serial != updateSerial)
            return;
    }

    const int loopCount = GetLoopCount();
    int loop = 0;
    double loopTime = 0.0;
    bool finishes = false;
    if (isFinishing && loopCount < 0) {
        // An endless tween completes at the end of the next forward loop.
        loop = std::max(currentLoop, 0);
        if (loopType == LoopType::Yoyo && loop % 2 == 1)
            ++loop;
        loopTime = duration;
        finishes = true;
    } else if (isFinishing || duration <= 0.0 || (loopCount >= 0 && playTime >= loopCount * duration - TimeEpsilon)) {
        loop = loopCount - 1;
        loopTime = duration;
        finishes = true;
    } else {
        loop = static_cast<int>(std::floor((playTime + TimeEpsilon) / duration));
        loopTime = std::clamp(playTime - loop * duration, 0.0, duration);
        if (loopTime < TimeEpsilon)
            loopTime = 0.0; // a loop that begins this frame shows exactly its start
    }

    // A tween that already shows its end stays as it is: sequences keep calling their finished items,
    // which must not overwrite a later item that animates the same value.
    if (finishes && isFinished)
        return;

    if (currentLoop >= 0 && loop > currentLoop) {
        // Crossing the end of a loop: show where it ended, so a sequence runs what lay before its end;
        // a Restart loop then begins again from its start.
        RenderLoop(currentLoop, duration);
        if (serial != updateSerial)
            return;
        if (loopType == LoopType::Restart) {
            RenderLoop(loop, 0.0);
            OnRestart();
            if (serial != updateSerial)
                return;
        }
    }
    RenderLoop(loop, loopTime);
    if (serial != updateSerial)
        return;
    if (onUpdate) {
        onUpdate();
        if (serial != updateSerial)
            return;
    }
    if (!finishes) {
        isFinished = false;
        return;
    }
    isFinished = true;
    if (onComplete) {
        onComplete();
        if (serial != updateSerial)
            return;
    }
    // A top-level tween is done once it completed; an item of a sequence may play again when the
    // sequence loops.
    if (!parent)
        MarkKilled();
}

void Tween::Finish() { MoveTo(position, true); }

void Tween::Kill(bool complete)
{
    // A callback run by the jump to the end may kill the tween again; the outer call finishes the job.
    if (isKilled || isKilling)
        return;
    isKilling = true;
    if (complete && !isFinished)
        Finish();
    MarkKilled();
}

void Tween::MarkKilled()
{
    if (isKilled)
        return;
    isKilled = true;
    ++updateSerial;
    liveTarget = nullptr;
    // Refs to the tween read null from now on; the memory goes when its owner next cleans up, so a
    // tween may kill itself from its own callback.
    ReleaseId();
    OnKilled();
}

} // namespace Engine
