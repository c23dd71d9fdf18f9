#pragma once

#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/events/MethodArgs.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A listener written in content: a target component and one of its reflected methods, with an
// optional authored argument. The method adapter comes from the type registry.
struct AuthoredListener {
    Ref<Component> target;
    std::function<void(Component&, const MethodArgs&)> invoke;
    std::shared_ptr<const nlohmann::ordered_json> argument;
};

// An event channel. Authored listeners run first (in content order), then run-time listeners in
// subscription order. A run-time listener lives as long as the Subscription that Subscribe returns:
// hold it as a member of whoever the listener calls back into. Listeners may subscribe and unsubscribe
// while the event is being raised: a listener removed during a raise is not called afterwards, one
// added is called from the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener) { return runtime.Subscribe(std::move(listener)); }

    // Removes the run-time listeners (their subscriptions read as disconnected); authored ones stay,
    // as they belong to the content.
    void RemoveAllListeners() { runtime.RemoveAll(); }

    void AddAuthoredListener(AuthoredListener listener) { authored.push_back(std::move(listener)); }
    void SetAuthoredListeners(std::vector<AuthoredListener> list) { authored = std::move(list); }

    size_t RuntimeListenerCount() const { return runtime.Count(); }
    size_t AuthoredListenerCount() const { return authored.size(); }

    void Invoke(const Args&... args) const
    {
        if (!authored.empty()) {
            const std::vector<AuthoredListener> authoredCopy = authored;
            for (const AuthoredListener& listener : authoredCopy) {
                Component* target = listener.target.Get();
                if (!target || !listener.invoke)
                    continue;
                MethodArgs call{ listener.argument.get(), { std::any(args)... } };
                listener.invoke(*target, call);
            }
        }
        runtime.Invoke(args...);
    }

private:
    std::vector<AuthoredListener> authored;
    ListenerList<Args...> runtime;
};

} // namespace Engine
