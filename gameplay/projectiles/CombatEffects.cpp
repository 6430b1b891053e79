/*
 * Shows particles and camera shakes for combat, and quietly does nothing when the particle, the
 * character or its camera is absent.
 */
#include "gameplay/projectiles/CombatEffects.h"

#include "gameplay/character/ICharacterBehaviour.h"
#include "presentation/camera/VirtualCameraCase.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

void CombatEffects::PlayAt(std::int32_t particleHash, const Engine::Vector3& position) {
    if (!ParticlesController::HasParticle(particleHash)) {
        return;
    }
    if (auto effect = ParticlesController::PlayParticle(particleHash)) {
        effect->SetPosition(position);
    }
}

void CombatEffects::ShakeMainCamera(float gain) {
    ICharacterBehaviour* character = ICharacterBehaviour::Live();
    // The camera is reached through the live character, so without a character there is no shake.
    if (VirtualCameraCase* camera = character ? character->MainCameraCase() : nullptr) {
        camera->Shake(0.04f, 0.04f, 0.3f, gain);
    }
}

}  // namespace Lumaris::Ironpact
