#pragma once

#include "engine/scene/Object.h"

namespace Engine {

// Objects waiting for the end of the frame (or their delay) to be destroyed.
class DestroyQueue {
public:
    static void Add(Object* object, float delay);
    // Destroys every object whose time has come; the runtime calls it at the end of each frame.
    static void Flush();
    static void Clear();
};

}  // namespace Engine
