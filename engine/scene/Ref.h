#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

// A generational handle to an Object: cheap to copy, never dangles. Reads as null once the object has
// been destroyed, so anything kept across frames (fields, tween targets, subscriptions) holds a Ref.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            slot_ = object->GetInstanceID();
            generation_ = object->Generation();
        }
    }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return slot_ == 0 ? nullptr : static_cast<T*>(Object::Resolve(slot_, generation_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True when this handle never named an object (unlike a handle whose object was destroyed).
    bool IsEmpty() const { return slot_ == 0; }
    void Reset() { slot_ = generation_ = 0; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    std::uint32_t Slot() const { return slot_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace Engine
