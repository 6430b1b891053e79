#pragma once

#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris::Ironpact {

// Where a lifted UI element came from, so that it can be put back exactly.
struct TransformCase {
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Transform> parentTransform;
    Engine::Vector2 anchoredPosition{0.0f, 0.0f};
    Engine::Vector2 size{0.0f, 0.0f};
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int siblingIndex = 0;
    Engine::Ref<Engine::GameObject> dummyObject;
};

}  // namespace Lumaris::Ironpact
