#pragma once

namespace Engine {
class Transform;
}

namespace Lumaris::Ironpact {

// Puts a gun on its holder point of the character's graphics, at the point's own pose.
class GunMount {
public:
    static void Attach(Engine::Transform& gun, Engine::Transform* holder);
};

}  // namespace Lumaris::Ironpact
