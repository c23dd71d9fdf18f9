#include "engine/scene/ComponentPool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace Engine {
namespace {

constexpr std::size_t SlotAlignment = 16;     // what operator new guarantees on this platform
constexpr std::size_t LargestSlot = 512;      // larger components are rare; they use the heap
constexpr std::size_t BlockBytes = 64 * 1024; // one block holds many slots of one size
constexpr std::size_t ClassCount = LargestSlot / SlotAlignment;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* freeSlots = nullptr;
    char* nextFresh = nullptr; // the untouched rest of the newest block
    char* blockEnd = nullptr;
};

// Blocks are kept for the life of the process; slots go back to their class, never to the system.
struct Pools {
    std::mutex mutex; // components are made on the main thread; the lock keeps any other caller safe
    std::array<SizeClass, ClassCount> classes;
    std::vector<void*> blocks;
};

Pools& GetPools()
{
    // Never destroyed: components of static lifetime may be freed after the pools would be.
    static Pools* pools = new Pools();
    return *pools;
}

std::size_t ClassOf(std::size_t size) { return (size + SlotAlignment - 1) / SlotAlignment - 1; }

} // namespace

void* ComponentPool::Allocate(std::size_t size)
{
    if (size == 0 || size > LargestSlot)
        return ::operator new(size);
    Pools& pools = GetPools();
    const std::lock_guard lock(pools.mutex);
    SizeClass& sizeClass = pools.classes[ClassOf(size)];
    if (FreeSlot* slot = sizeClass.freeSlots) {
        sizeClass.freeSlots = slot->next;
        return slot;
    }
    const std::size_t slotBytes = (ClassOf(size) + 1) * SlotAlignment;
    if (sizeClass.nextFresh == nullptr || sizeClass.nextFresh + slotBytes > sizeClass.blockEnd) {
        pools.blocks.push_back(::operator new(BlockBytes, std::align_val_t(SlotAlignment)));
        sizeClass.nextFresh = static_cast<char*>(pools.blocks.back());
        sizeClass.blockEnd = sizeClass.nextFresh + BlockBytes;
    }
    void* slot = sizeClass.nextFresh;
    sizeClass.nextFresh += slotBytes;
    return slot;
}

void ComponentPool::Release(void* pointer, std::size_t size)
{
    if (pointer == nullptr)
        return;
    if (size == 0 || size > LargestSlot) {
        ::operator delete(pointer);
        return;
    }
    Pools& pools = GetPools();
    const std::lock_guard lock(pools.mutex);
    SizeClass& sizeClass = pools.classes[ClassOf(size)];
    auto* slot = static_cast<FreeSlot*>(pointer);
    slot->next = sizeClass.freeSlots;
    sizeClass.freeSlots = slot;
}

} // namespace Engine
