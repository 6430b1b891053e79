#pragma once

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/math/Types.h"

namespace Engine {
class Transform;
}

namespace Lumaris::Ironpact {

class IDropableItem;
class IEnemyBehavior;
class VirtualCameraCase;

// The one live player character as the level loop, drops and chests use it. The character module
// implements it; the level controller spawns it from the game settings' player template.
class ICharacterBehaviour {
public:
    virtual ~ICharacterBehaviour() = default;

    virtual Engine::Transform* CharacterTransform() const = 0;
    virtual void SetPosition(const Engine::Vector3& position) = 0;
    // Back to its first state; health refilled only when asked.
    virtual void Reload(bool resetHealth) = 0;
    // Activating also shows the health bar again, with the health as it is now.
    virtual void Activate(bool check) = 0;
    virtual void ActivateMovement() = 0;
    virtual void ActivateAgent() = 0;
    virtual void DisableAgent() = 0;
    virtual void Disable() = 0;
    virtual void MoveForwardAndDisable(float duration) = 0;
    virtual void ResetDetector() = 0;
    virtual void MakeInvulnerable(float duration) = 0;
    // The menu shows the character on its pedestal without the bar that floats over it in play.
    virtual void HideHealthbar() = 0;

    virtual int CurrentHealth() const = 0;
    virtual int MaxHealth() const = 0;
    virtual bool IsDead() const = 0;
    // Enemies and their projectiles hurt the character; false when refused (already dead, invulnerable).
    // A negative damage heals, up to the maximum.
    virtual bool TakeDamage(float damage) = 0;
    // A boss that lands inside the detector's radius becomes a target at once.
    virtual void TryAddClosestEnemy(IEnemyBehavior& enemy) = 0;
    // The main virtual camera, for shakes; null in a scene without one.
    virtual VirtualCameraCase* MainCameraCase() const = 0;
    // What a pick gives (coins, health, a card) is the character's to decide.
    virtual void OnItemPicked(IDropableItem& item) = 0;

    // The live character, or null before one is spawned and after it is gone.
    static ICharacterBehaviour* Live() { return live; }
    static void SetLive(ICharacterBehaviour* character) { live = character; }
    // True from the live character's death until it is revived; false while none is spawned.
    static bool IsLiveDead() { return live != nullptr && live->IsDead(); }

    // Raised when the live character dies.
    static inline SimpleCallback OnDied;

private:
    static inline ICharacterBehaviour* live = nullptr;
};

}  // namespace Lumaris::Ironpact
