#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cassert>

namespace Engine {
namespace {

TweenManager* current = nullptr;

constexpr size_t PrefetchDistance = 4;

// Tweens made without a runtime (a tool, a broken start-up) land here; nothing advances them.
TweenManager& Unattached()
{
    static TweenManager manager;
    return manager;
}

} // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager()
{
    if (current == this)
        current = nullptr;
}

TweenManager& TweenManager::Install(Runtime& runtime)
{
    if (current && current->runtime == &runtime)
        return *current;
    auto manager = std::make_shared<TweenManager>();
    manager->runtime = &runtime;
    current = manager.get();
    // The handler holds the manager, so it lives exactly as long as the runtime's handlers.
    runtime.InstallPhaseHandler(FramePhase::Tweens, [manager] { manager->Advance(Time::DeltaTime(), Time::FrameCount()); });
    return *manager;
}

TweenManager* TweenManager::FindCurrent() { return current; }

TweenManager& TweenManager::Current()
{
    if (current)
        return *current;
    if (Runtime* runtime = Runtime::FindCurrent())
        return Install(*runtime);
    Log::Error("A tween was created without a running runtime; it will not play");
    return Unattached();
}

void TweenManager::AddTween(std::unique_ptr<Tween> tween)
{
    queued.push_back({ Time::FrameCount(), std::move(tween) });
}

std::unique_ptr<Tween> TweenManager::Release(Tween& tween)
{
    for (auto it = queued.begin(); it != queued.end(); ++it) {
        if (it->tween.get() == &tween) {
            if (!tween.IsActive())
                break;
            std::unique_ptr<Tween> owned = std::move(it->tween);
            queued.erase(it);
            return owned;
        }
    }
    Log::Error("Only a new tween can be added to a sequence");
    return nullptr;
}

void TweenManager::Advance(double deltaTime, int64_t frame)
{
    assert(!isAdvancing && "tweens advanced from inside a tween callback");
    if (isAdvancing)
        return;
    // Tweens created in an earlier frame join the walk; the rest wait for the next frame.
    if (!queued.empty()) {
        std::vector<Queued> waiting;
        for (Queued& entry : queued) {
            if (entry.frame < frame)
                running.push_back(std::move(entry.tween));
            else
                waiting.push_back(std::move(entry));
        }
        queued.swap(waiting);
    }

    // Nothing is added to or removed from `running` during the walk: new tweens are queued, killed
    // ones only marked. Indexing keeps it safe all the same.
    isAdvancing = true;
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        // Tweens are separate allocations the hardware cannot predict; fetch a few ahead.
        if (i + PrefetchDistance < count) {
            const char* ahead = reinterpret_cast<const char*>(running[i + PrefetchDistance].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
        Tween& tween = *running[i];
        if (!tween.isKilled) {
            if (!tween.isPaused)
                tween.Step(deltaTime);
            else
                tween.FindTarget(); // a paused tween still dies with its target
        }
    }
    isAdvancing = false;
    RemoveKilled();
}

void TweenManager::RemoveKilled()
{
    std::erase_if(running, [](const std::unique_ptr<Tween>& tween) { return tween->isKilled; });
    std::erase_if(queued, [](const Queued& entry) { return !entry.tween || entry.tween->isKilled; });
}

int TweenManager::KillAll(const Object& target, bool complete)
{
    const ObjectId id = target.GetId();
    if (id.IsNull())
        return 0;
    // Completing a tween runs its callbacks, which may queue new tweens: index, and only look at the
    // tweens that existed when the call began.
    std::vector<Tween*> candidates;
    for (const auto& tween : running)
        candidates.push_back(tween.get());
    for (const Queued& entry : queued)
        candidates.push_back(entry.tween.get());
    int killed = 0;
    for (Tween* tween : candidates) {
        if (!tween->IsActive())
            continue;
        if (tween->GetTargetId() == id) {
            tween->Kill(complete);
            ++killed;
        } else {
            killed += tween->KillNested(id, complete);
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete)
{
    std::vector<Tween*> candidates;
    for (const auto& tween : running)
        candidates.push_back(tween.get());
    for (const Queued& entry : queued)
        candidates.push_back(entry.tween.get());
    int killed = 0;
    for (Tween* tween : candidates) {
        if (tween->IsActive()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const Object& target) const
{
    const ObjectId id = target.GetId();
    if (id.IsNull())
        return false;
    auto matches = [id](const Tween& tween) {
        return tween.IsActive() && (tween.GetTargetId() == id || tween.HasNestedTarget(id));
    };
    for (const auto& tween : running)
        if (matches(*tween))
            return true;
    for (const Queued& entry : queued)
        if (entry.tween && matches(*entry.tween))
            return true;
    return false;
}

size_t TweenManager::GetActiveCount() const
{
    size_t count = 0;
    for (const auto& tween : running)
        if (tween->IsActive())
            ++count;
    for (const Queued& entry : queued)
        if (entry.tween && entry.tween->IsActive())
            ++count;
    return count;
}

} // namespace Engine
