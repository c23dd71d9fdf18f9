#pragma once

#include "engine/core/Object.h"

#include <cassert>
#include <cstddef>
#include <type_traits>

namespace Engine {

// A weak handle to a scene object or component. It reads null once its target is destroyed, so
// "the thing no longer exists" is a null check, never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? static_cast<const Object*>(target)->GetId() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const
    {
        Object* object = ObjectTable::Find(id);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const
    {
        T* target = Get();
        assert(target && "dereferencing a null Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    ObjectId GetId() const { return id; }
    void Reset() { id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectId id;
};

} // namespace Engine
