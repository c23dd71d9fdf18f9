#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A timeline of tweens and callbacks, itself a tween (so sequences nest, loop, and die with a target).
// Append starts a new step after everything so far; Join runs a tween in parallel with the item added
// last; Insert places one at a fixed time. A tween added to a sequence leaves the TweenManager and is
// played by the sequence from then on; build the sequence before it first advances.
//
// A sequence plays linearly unless given an easing; its items keep their own easing.
class Sequence : public Tween {
public:
    Sequence();
    ~Sequence() override;

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(double atTime, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double atTime, std::function<void()> callback);

    size_t GetItemCount() const { return items.size(); }

protected:
    void OnBegin() override;
    void Evaluate(double progress) override;
    void OnRestart() override;
    void OnKilled() override;
    int KillNested(ObjectId targetId, bool complete) override;
    bool HasNestedTarget(ObjectId targetId) const override;

private:
    struct Item {
        double start = 0.0;
        std::unique_ptr<Tween> tween;   // null for a callback
        std::function<void()> callback; // called once each time the timeline passes start
    };

    // Takes the tween over from the manager; false (and an error is logged) when it cannot be nested.
    bool Adopt(Tween& tween, double start);
    void Place(Item item);
    bool CanChange() const;

    std::vector<Item> items; // sorted by start once the sequence begins
    double lastItemStart = 0.0;
    // The timeline position last shown; -1 before the first (or after a restart), so items at 0 run.
    double lastTime = -1.0;
};

} // namespace Engine
