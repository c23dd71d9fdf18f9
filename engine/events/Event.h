#pragma once

#include "engine/core/Ref.h"
#include "engine/events/MethodArgs.h"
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
// subscription order. Listeners may subscribe and unsubscribe while the event is being raised: a
// listener removed during a raise is not called afterwards, one added is called from the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    int AddListener(Listener listener)
    {
        const int id = nextId++;
        listeners.push_back(std::make_shared<Entry>(Entry{ id, std::move(listener), false }));
        return id;
    }

    void RemoveListener(int id)
    {
        for (auto it = listeners.begin(); it != listeners.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                listeners.erase(it);
                return;
            }
        }
    }

    // Removes the run-time listeners; authored ones stay, as they belong to the content.
    void RemoveAllListeners()
    {
        for (auto& entry : listeners)
            entry->removed = true;
        listeners.clear();
    }

    void AddAuthoredListener(AuthoredListener listener) { authored.push_back(std::move(listener)); }
    void SetAuthoredListeners(std::vector<AuthoredListener> list) { authored = std::move(list); }

    size_t RuntimeListenerCount() const { return listeners.size(); }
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
        if (listeners.empty())
            return;
        const std::vector<std::shared_ptr<Entry>> snapshot = listeners;
        for (const auto& entry : snapshot)
            if (!entry->removed)
                entry->listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
        bool removed;
    };

    std::vector<AuthoredListener> authored;
    std::vector<std::shared_ptr<Entry>> listeners;
    int nextId = 1;
};

} // namespace Engine
