#include "engine/app/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UIComponents.h"
#include "engine/vcam/VcamComponents.h"

namespace Engine {

void RegisterEngineComponents() {
    RegisterRenderComponents();
    RegisterUIComponents();
    RegisterPhysicsComponents();
    RegisterNavigationComponents();
    RegisterAudioComponents();
    RegisterParticleComponents();
    RegisterVcamComponents();
}

}  // namespace Engine
