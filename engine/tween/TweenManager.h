#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Object;
class Runtime;
class Tween;

// Owns the running tweens and advances them once a frame in the Tweens phase. A tween created during
// a frame starts counting in the next frame, so its clock is the game time since it was created; one
// created before a frame (between frames, as tests do) plays from that frame on.
//
// Tweens may be created and killed from inside tween callbacks: new tweens wait in a queue until the
// walk is over, killed ones are only marked and are freed after it.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Hooks a manager into the runtime's Tweens phase; the runtime owns it from then on, and it goes
    // when the runtime goes. Installing again returns the same manager. The app calls it once after
    // creating its runtime; otherwise the first tween installs it on the current runtime.
    static TweenManager& Install(Runtime& runtime);
    static TweenManager* FindCurrent();
    // The current runtime's manager, installed on first use.
    static TweenManager& Current();

    // Takes over a new tween and returns it for configuring.
    template <class T>
    T& Add(std::unique_ptr<T> tween)
    {
        T& added = *tween;
        AddTween(std::move(tween));
        return added;
    }

    // Advances every tween that was created before the given frame.
    void Advance(double deltaTime, int64_t frame);

    // Kills the tweens whose target is the object, including tweens nested in sequences. Returns how
    // many were killed.
    int KillAll(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    // Live top-level tweens (running or waiting to start).
    size_t GetActiveCount() const;

private:
    friend class Sequence;

    struct Queued {
        int64_t frame; // the frame the tween was created in
        std::unique_ptr<Tween> tween;
    };

    void AddTween(std::unique_ptr<Tween> tween);
    // Hands a tween that has not advanced yet over to a sequence; null (and an error is logged) when
    // the manager does not hold it or it already runs.
    std::unique_ptr<Tween> Release(Tween& tween);
    void RemoveKilled();

    std::vector<std::unique_ptr<Tween>> running;
    std::vector<Queued> queued;
    Runtime* runtime = nullptr;
    bool isAdvancing = false;
};

} // namespace Engine
