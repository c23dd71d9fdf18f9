#pragma once

#include <utility>
#include <vector>

namespace Modules::Framework::Utilities {

// A list of records that each carry an integer identifier (GetId()): definitions, balances and the
// like. Lookups answer the first record with the id, so a duplicate later in the list never wins;
// Add keeps the list free of duplicates by ignoring a record whose id is already present.
template <class Item>
class IdList {
public:
    const Item* FindById(int id) const
    {
        for (const Item& item : items)
            if (item.GetId() == id)
                return &item;
        return nullptr;
    }
    Item* FindById(int id)
    {
        for (Item& item : items)
            if (item.GetId() == id)
                return &item;
        return nullptr;
    }

    // Appends the record unless one with its id exists. Returns whether it was added.
    bool Add(Item item)
    {
        if (FindById(item.GetId()))
            return false;
        items.push_back(std::move(item));
        return true;
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    size_t Size() const { return items.size(); }
    bool IsEmpty() const { return items.empty(); }

    bool operator==(const IdList&) const = default;

protected:
    std::vector<Item> items;
};

} // namespace Modules::Framework::Utilities
