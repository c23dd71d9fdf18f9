#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

// A stable identity for scene objects and components: an index into the live-object table plus a
// generation. A destroyed object's slot gets a new generation, so an old id is detected as stale.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0; // 0 = null id

    bool IsNull() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Base of everything a Ref can point at. Registration happens in the constructor; the slot is
// released when the engine destroys the object (or, at the latest, in the destructor).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetId() const { return id; }

protected:
    // Makes every Ref to this object read as null from now on.
    void ReleaseId();

private:
    ObjectId id;
};

// The table behind Ref: index -> (object, generation). One per process; objects of every scene
// share it so that a Ref can cross scenes.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Release(ObjectId id);
    static Object* Find(ObjectId id);
    static size_t LiveCount();
};

} // namespace Engine
