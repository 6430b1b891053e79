/*
 * Offers static spawn calls that act on the one controller last set up by Init. The case list is
 * the configuration, and the map is an index built from it. Callers name a case by string or by
 * hash, and may leave out the rotation.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "presentation/floating/FloatingTextBaseBehavior.h"
#include "presentation/floating/FloatingTextCase.h"

namespace Lumaris {

// Spawns the world-space floating texts ("Hit", "PlayerHit", "Stars") by the hash of their case name,
// each kind from its own pool.
class FloatingTextController : public Engine::Behaviour {
public:
    // Fill this before Init; afterwards the map points at its elements.
    std::vector<FloatingTextCase> floatingTextCases;

    // Has to be called explicitly before the first spawn, as no other method here calls it.
    void Init();
    void OnDestroy() override;

    // Null (nothing logged) when no case has the name.
    static FloatingTextBaseBehavior* SpawnFloatingText(
        const std::string& floatingTextName, const Engine::Vector3& position, const std::string& text = {},
        const Engine::Quaternion& rotation = Engine::kIdentityRotation, float scaleMultiplier = 1.0f,
        const Engine::Color& color = Engine::Color::white);
    // The key must come from Engine::StringHash::Of on the case name, since Init builds its keys
    // that way.
    static FloatingTextBaseBehavior* SpawnFloatingText(
        std::int32_t floatingTextNameHash, const Engine::Vector3& position, const std::string& text = {},
        const Engine::Quaternion& rotation = Engine::kIdentityRotation, float scaleMultiplier = 1.0f,
        const Engine::Color& color = Engine::Color::white);
    // Text and scale have no defaults here, so a call with three arguments can match the longer
    // form alone. A float in fourth place, as in ("Hit", position, "12", 1.5f), selects this one
    // with identity rotation.
    static FloatingTextBaseBehavior* SpawnFloatingText(const std::string& floatingTextName,
                                                       const Engine::Vector3& position,
                                                       const std::string& text, float scaleMultiplier,
                                                       const Engine::Color& color = Engine::Color::white);
    static FloatingTextBaseBehavior* SpawnFloatingText(std::int32_t floatingTextNameHash,
                                                       const Engine::Vector3& position,
                                                       const std::string& text, float scaleMultiplier,
                                                       const Engine::Color& color = Engine::Color::white);

    // Every text of every case back to its pool.
    static void Unload();

private:
    static FloatingTextController* floatingTextController;
    // Holds borrowed pointers into floatingTextCases and is rebuilt from empty by each Init.
    std::map<std::int32_t, FloatingTextCase*> floatingTextLink;
};

IRONPACT_REFLECT(FloatingTextController, floatingTextCases)

}  // namespace Lumaris
