#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Base of everything that lives in a scene (objects and components). Each object owns a slot in a
// registry; handles (Ref) name the slot and its generation, so they read as null once it is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t GetInstanceID() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    // True from Destroy() until the object is freed at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Looks a live object up by its handle parts; null when the slot was freed or reused.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);

private:
    friend class Scene;
    friend class GameObject;
    std::uint32_t slot_;
    std::uint32_t generation_;
    bool destroying_ = false;
};

}  // namespace Engine
