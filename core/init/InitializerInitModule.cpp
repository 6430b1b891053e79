/*
 * Applies the loading settings during start-up, then creates the system message from its template.
 * A missing or unsuitable template is logged and skipped, and start-up goes on without the
 * message.
 */
#include "core/init/InitializerInitModule.h"

#include "core/init/Initializer.h"
#include "core/loading/GameLoading.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"

namespace Lumaris {
namespace {

bool CarriesSystemMessage(const Engine::ObjectTemplate& messageTemplate) {
    // The component is looked up by name, so this layer needs no include from the UI. A name that
    // is not registered counts as not carried.
    const Engine::ComponentRegistry::Type* type =
        Engine::ComponentRegistry::Find(InitializerInitModule::SYSTEM_MESSAGE_COMPONENT);
    return type && messageTemplate.HasComponentType(type->type);
}

}  // namespace

void InitializerInitModule::CreateComponent() {
    // Done before the template checks, so that manual mode takes effect even when they return
    // early.
    if (manualControlMode) {
        GameLoading::EnableManualControlMode();
    }
    const Engine::ObjectTemplate* messageTemplate = systemMessageTemplate.Get();
    if (!messageTemplate) {
        Engine::Debug::LogWarning(
            "The System Message prefab isn't linked. This may affect the user experience while playing your "
            "game.");
        return;
    }
    if (!CarriesSystemMessage(*messageTemplate)) {
        Engine::Debug::LogError(
            "The Linked System Message prefab doesn't have the SystemMessage component attached to it.");
        return;
    }
    // As a child of the initializer, which is kept across scene loads, the message outlives the
    // scene it was created in.
    Engine::GameObject* message = Engine::Instantiate(*messageTemplate, Initializer::Transform());
    message->SetName(messageTemplate->name());
}

}  // namespace Lumaris
