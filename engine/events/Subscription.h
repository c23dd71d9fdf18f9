#pragma once

#include <memory>

namespace Engine {

namespace Detail {

// One run-time listener's entry in an event's list. The event owns it; a Subscription only watches it.
struct ListenerSlot {
    virtual ~ListenerSlot() = default;
    // Set once the listener is removed: a raise already under way skips it from then on.
    bool removed = false;
};

// The run-time listener list of one event, shared so that a Subscription can outlive the event.
class ListenerTable {
public:
    virtual ~ListenerTable() = default;
    virtual void Remove(const ListenerSlot& slot) = 0;
};

} // namespace Detail

// A connection to one run-time listener of an Event (or of any ListenerList: the log's sinks, a
// frame phase's handlers), returned by Subscribe. It removes the
// listener when it is destroyed, reset or assigned over, so a component that holds its subscriptions
// as members never leaves a listener behind. It only watches the event: if the event goes first, the
// subscription simply reads as disconnected. Move-only: one listener has one owner.
class Subscription {
public:
    Subscription() = default;
    ~Subscription() { Reset(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    Subscription(Subscription&& other) noexcept
        : table(std::move(other.table)), slot(std::move(other.slot))
    {
    }

    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            table = std::move(other.table);
            slot = std::move(other.slot);
        }
        return *this;
    }

    // Removes the listener (a raise under way does not call it any more). Safe to call more than
    // once, from inside the listener itself, or after the event was destroyed.
    void Reset()
    {
        std::shared_ptr<Detail::ListenerSlot> entry = slot.lock();
        std::shared_ptr<Detail::ListenerTable> list = table.lock();
        slot.reset();
        table.reset();
        if (!entry)
            return;
        entry->removed = true;
        if (list)
            list->Remove(*entry);
    }

    // True while the listener is still on a live event.
    bool IsConnected() const
    {
        const std::shared_ptr<Detail::ListenerSlot> entry = slot.lock();
        return entry && !entry->removed && !table.expired();
    }

private:
    template <class... Args>
    friend class ListenerList;

    Subscription(std::weak_ptr<Detail::ListenerTable> listTable, std::weak_ptr<Detail::ListenerSlot> listenerSlot)
        : table(std::move(listTable)), slot(std::move(listenerSlot))
    {
    }

    std::weak_ptr<Detail::ListenerTable> table;
    std::weak_ptr<Detail::ListenerSlot> slot;
};

} // namespace Engine
