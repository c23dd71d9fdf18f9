/*
 * Hands out the index-and-generation ids that Ref resolves. Constructing an Object claims a slot
 * in one process-wide table, releasing it clears the pointer and raises the generation, and a
 * lookup succeeds only while slot and id agree on the generation. Freed slots are used again, so
 * the generation is what tells a new occupant from the old one.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{ Slot{} }; // slot 0 is never used, so index 0 is never valid
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

Table& TheTable()
{
    static Table table;
    return table;
}

} // namespace

ObjectId ObjectTable::Register(Object* object)
{
    Table& table = TheTable();
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    Slot& slot = table.slots[index];
    slot.object = object;
    ++table.live;
    return { index, slot.generation };
}

void ObjectTable::Release(ObjectId id)
{
    Table& table = TheTable();
    if (id.IsNull() || id.index >= table.slots.size())
        return;
    Slot& slot = table.slots[id.index];
    // A second release of the same id ends here. After ReleaseId the slot holds generation 2 while
    // the id still says 1, so the destructor's call neither frees the slot twice nor lowers the
    // live count again.
    if (slot.generation != id.generation)
        return;
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) // wrapped: skip the null generation
        slot.generation = 1;
    table.freeSlots.push_back(id.index);
    --table.live;
}

Object* ObjectTable::Find(ObjectId id)
{
    Table& table = TheTable();
    if (id.index >= table.slots.size())
        return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectTable::LiveCount() { return TheTable().live; }

Object::Object() : id(ObjectTable::Register(this)) {}

Object::~Object() { ReleaseId(); }

void Object::ReleaseId()
{
    ObjectTable::Release(id);
}

} // namespace Engine
