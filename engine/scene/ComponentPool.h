#pragma once

#include <cstddef>

namespace Engine {

// Where components live: blocks of equal-sized slots, one set of blocks per size. Components of one
// type made one after another sit side by side, so the frame walk, which visits them in the order
// they were made, reads memory in a stream instead of jumping across the heap. Freed slots are
// reused by the next component of that size. Sizes beyond the largest slot go to the heap.
class ComponentPool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* pointer, std::size_t size);
};

} // namespace Engine
