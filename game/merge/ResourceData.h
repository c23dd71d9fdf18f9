#pragma once

#include <cstddef>
#include <functional>

namespace Modules::Game::Merge {

class ResourceClass;

// What an item is: its class and 1-based level. Equality compares the class (the same asset) and the
// level only; isValid tells a real identity from "no item" and takes no part in equality.
struct ResourceData {
    const ResourceClass* resourceClass = nullptr; // the class assets outlive every identity
    int level = -1;
    bool isValid = false;

    ResourceData() = default;
    explicit ResourceData(bool isValid) : isValid(isValid) {}
    ResourceData(const ResourceClass* itemClass, bool isValid) : resourceClass(itemClass), level(1), isValid(isValid) {}
    ResourceData(const ResourceClass* itemClass, int level, bool isValid)
        : resourceClass(itemClass), level(level), isValid(isValid)
    {
    }

    friend bool operator==(const ResourceData& a, const ResourceData& b)
    {
        return a.resourceClass == b.resourceClass && a.level == b.level;
    }
    friend bool operator!=(const ResourceData& a, const ResourceData& b) { return !(a == b); }
};

struct ResourceDataHash {
    size_t operator()(const ResourceData& data) const
    {
        return std::hash<const void*>()(data.resourceClass) * 31u + std::hash<int>()(data.level);
    }
};

} // namespace Modules::Game::Merge
