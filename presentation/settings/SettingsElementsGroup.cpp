/*
 * Decides whether a row has anything to show by looking for a direct child whose own active flag
 * is set; without children it has not.
 */
#include "presentation/settings/SettingsElementsGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

bool SettingsElementsGroup::IsGroupActive() const {
    const auto& children = transform()->children();
    return std::any_of(children.begin(), children.end(),
                       [](const Engine::Transform* child) { return child->gameObject()->activeSelf(); });
}

}  // namespace Lumaris
