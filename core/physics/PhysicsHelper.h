/*
 * Each layer accessor reads one field of the struct that Get() returns, so the numbers have a
 * single source. Init() makes the same call and drops the result, which lets a caller choose when
 * the look-up happens.
 */
#pragma once

#include <string>

namespace Lumaris {

// The project's layer numbers (looked up by name once, on first use) and tag names.
class PhysicsHelper {
public:
    // Being inline, these strings can be defined in the header and still be one object each across
    // all files that include it.
    static inline const std::string TAG_PLAYER = "Player";
    static inline const std::string TAG_ENEMY = "Enemy";
    static inline const std::string TAG_ITEM = "Item";
    static inline const std::string TAG_CHEST = "Chest";
    static inline const std::string TAG_GRAB_POINT = "GrabPoint";

    struct Layers {
        int LAYER_INTERACTABLE;
        int LAYER_GROUND;
        int LAYER_OBSTACLE;
        int LAYER_DEFAULT;
        int LAYER_SPAWN_OBJECT;
        int LAYER_ENEMY;
        int LAYER_PLAYER;
    };

    static const Layers& Get();
    static int LAYER_INTERACTABLE() { return Get().LAYER_INTERACTABLE; }
    static int LAYER_GROUND() { return Get().LAYER_GROUND; }
    static int LAYER_OBSTACLE() { return Get().LAYER_OBSTACLE; }
    static int LAYER_DEFAULT() { return Get().LAYER_DEFAULT; }
    static int LAYER_SPAWN_OBJECT() { return Get().LAYER_SPAWN_OBJECT; }
    static int LAYER_ENEMY() { return Get().LAYER_ENEMY; }
    static int LAYER_PLAYER() { return Get().LAYER_PLAYER; }

    // Forces the look-up.
    static void Init() { Get(); }
};

}  // namespace Lumaris
