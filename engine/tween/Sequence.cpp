/*
 * Plays tweens and callbacks along one timeline. The building calls fill the item list and stretch
 * the duration, and are refused once the sequence has begun, when OnBegin sorts the list. Evaluate
 * then turns progress into a time and brings the items from the last shown time to the new one,
 * forward or backward. Killing and target searches walk the same list and go down into nested
 * sequences.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr double TimeEpsilon = 1e-6;
}

Sequence::Sequence() : Tween(0.0, nullptr, Easing::Linear) {}

Sequence::~Sequence() = default;

bool Sequence::CanChange() const
{
    if (HasBegun() || !IsActive()) {
        Log::Error("A sequence cannot change once it has started");
        return false;
    }
    return true;
}

// Grows the duration to cover the item: a 2 s tween at 1 makes a 2 s sequence 3 s long, while a
// callback adds no length of its own. lastItemStart follows the order of calls, so a Join after an
// Insert at 0.5 also starts at 0.5.
void Sequence::Place(Item item)
{
    lastItemStart = item.start;
    double end = item.start;
    if (item.tween)
        end += item.tween->GetTotalDuration();
    SetDuration(std::max(GetDuration(), end));
    items.push_back(std::move(item));
}

bool Sequence::Adopt(Tween& tween, double start)
{
    if (!CanChange())
        return false;
    // Walks up through the parents too: if this sequence already sits inside the given one,
    // adopting it would close a circle of ownership.
    for (const Tween* owner = this; owner; owner = owner->parent) {
        if (owner == &tween) {
            Log::Error("A sequence cannot contain itself");
            return false;
        }
    }
    std::unique_ptr<Tween> owned = TweenManager::Current().Release(tween);
    if (!owned)
        return false;
    if (owned->GetLoopCount() < 0) {
        // The sequence could never get past an endless item.
        Log::Warning("An endlessly looping tween plays once inside a sequence");
        // Must happen before Place, since an endless tween reports an infinite total duration.
        owned->loops = 1;
    }
    owned->parent = this;
    Item item;
    item.start = std::max(0.0, start);
    item.tween = std::move(owned);
    Place(std::move(item));
    return true;
}

Sequence& Sequence::Append(Tween& tween)
{
    Adopt(tween, GetDuration());
    return *this;
}

Sequence& Sequence::Join(Tween& tween)
{
    Adopt(tween, lastItemStart);
    return *this;
}

Sequence& Sequence::Insert(double atTime, Tween& tween)
{
    Adopt(tween, atTime);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds)
{
    if (CanChange()) {
        // The pause counts as the last step, so a Join after it starts together with the pause.
        lastItemStart = GetDuration();
        SetDuration(GetDuration() + std::max(0.0, seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    return InsertCallback(GetDuration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(double atTime, std::function<void()> callback)
{
    if (CanChange()) {
        Item item;
        item.start = std::max(0.0, atTime);
        item.callback = std::move(callback);
        Place(std::move(item));
    }
    return *this;
}

void Sequence::OnBegin()
{
    // Stable, so items with the same start keep the order in which they were added.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::Evaluate(double progress)
{
    const double time = progress * GetDuration();
    const double from = lastTime;
    lastTime = time;
    // An item or callback may move or kill this very sequence. That changes the serial, and the
    // loop below stops so that an outdated time isn't shown over the newer state.
    const uint64_t serial = GetUpdateSerial();
    if (time >= from) {
        // Forward, in start order: an item that ends this frame shows its end before the next one
        // reads its start values.
        for (size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (item.tween) {
                // Each item gets its own local time, negative before its start: at 1.5 an item
                // placed at 2 receives -0.5.
                item.tween->GoTo(time - item.start);
            } else if (from + TimeEpsilon < item.start && item.start <= time + TimeEpsilon && item.callback) {
                // The window leaves out its beginning and includes its end, so a callback at 1
                // runs on the step from 0.9 to 1.0 and not again on the step from 1.0 to 1.1.
                item.callback();
            }
            if (serial != GetUpdateSerial())
                return;
        }
    } else {
        // Backward (a Yoyo loop, or the rewind of a Restart loop), in reverse order so that the
        // earliest item has the last word. Callbacks only run forward.
        for (size_t i = items.size(); i-- > 0;) {
            if (items[i].tween) {
                items[i].tween->GoTo(time - items[i].start);
                if (serial != GetUpdateSerial())
                    return;
            }
        }
    }
}

// The rewind has just left lastTime at 0; without this reset, callbacks at 0 would be skipped on
// the next loop.
void Sequence::OnRestart() { lastTime = -1.0; }

// Items are marked without being completed, so their completion callbacks don't run. They stay in
// the list, because the kill may come from inside Evaluate.
void Sequence::OnKilled()
{
    for (Item& item : items)
        if (item.tween)
            item.tween->MarkKilled();
}

int Sequence::KillNested(ObjectId targetId, bool complete)
{
    // Indexed: completing an item runs its callback, which may still add items to a sequence that has
    // not started.
    int killed = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Tween* tween = items[i].tween.get();
        if (!tween || !tween->IsActive())
            continue;
        if (tween->GetTargetId() == targetId) {
            tween->Kill(complete);
            ++killed;
        } else {
            // A matching item counts once, whatever it contains; only items that don't match are
            // searched further.
            killed += tween->KillNested(targetId, complete);
        }
    }
    return killed;
}

bool Sequence::HasNestedTarget(ObjectId targetId) const
{
    for (const Item& item : items)
        if (item.tween && item.tween->IsActive() &&
            (item.tween->GetTargetId() == targetId || item.tween->HasNestedTarget(targetId)))
            return true;
    return false;
}

} // namespace Engine
