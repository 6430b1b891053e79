/*
 * Forwards identity queries to the owning GameObject, which must be set before they are called,
 * and guards the single Awake call.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace Engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}
void Component::RunAwakeOnce() {
    if (!awoken_) {
        // Set first, so a call that comes back here during Awake cannot run it again.
        awoken_ = true;
        Awake();
    }
}

bool Component::IsActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy();
}

}  // namespace Engine
