#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Lumaris {

// A source of reusable scene objects. An object is in use exactly while its own active flag is set:
// deactivating it gives it back.
class IPool {
public:
    virtual ~IPool() = default;

    virtual const std::string& Name() const = 0;
    // Registers the pool and prepares its storage; does nothing once the pool has started.
    virtual void Init() = 0;
    // An active object, or null when none can be given.
    virtual Engine::GameObject* GetPooledObject() = 0;
    // Fills the pool with inactive objects up to `count`.
    virtual void CreatePoolObjects(int count) = 0;
    virtual void ReturnToPoolEverything(bool resetParent) = 0;
    // Destroys every object; the pool stays usable.
    virtual void Clear() = 0;
};

}  // namespace Lumaris
