#pragma once

#include "engine/events/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// The run-time listeners of anything that calls back (an event, the log's sinks, a frame phase's
// handlers): each lives as long as the Subscription that Subscribe returned, and they are called in
// subscription order. Listeners may subscribe and unsubscribe while they are being called: one
// removed is not called afterwards, one added is called from the next call on.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(const Args&...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener)
    {
        auto entry = std::make_shared<Entry>(std::move(listener));
        table->entries.push_back(entry);
        return Subscription(table, entry);
    }

    // Removes every listener; their subscriptions read as disconnected.
    void RemoveAll()
    {
        for (auto& entry : table->entries)
            entry->removed = true;
        table->entries.clear();
    }

    size_t Count() const { return table->entries.size(); }
    bool IsEmpty() const { return table->entries.empty(); }

    void Invoke(const Args&... args) const
    {
        if (table->entries.empty())
            return;
        // The snapshot keeps each entry (and its listener) alive through the call, even when a
        // listener removes itself or another one.
        const std::vector<std::shared_ptr<Entry>> snapshot = table->entries;
        for (const auto& entry : snapshot)
            if (!entry->removed)
                entry->listener(args...);
    }

private:
    struct Entry : Detail::ListenerSlot {
        explicit Entry(Listener callback)
            : listener(std::move(callback))
        {
        }
        Listener listener;
    };

    struct Table : Detail::ListenerTable {
        std::vector<std::shared_ptr<Entry>> entries;

        void Remove(const Detail::ListenerSlot& slot) override
        {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->get() == &slot) {
                    entries.erase(it);
                    return;
                }
            }
        }
    };

    std::shared_ptr<Table> table = std::make_shared<Table>();
};

} // namespace Engine
