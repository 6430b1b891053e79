#include "app/ScreenTap.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Lumaris::Ironpact {
namespace {

const Engine::Camera* CanvasCamera(const Engine::RectTransform& rect) {
    const auto* canvas = rect.gameObject()->GetComponentInParent<Engine::Canvas>();
    const Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root || root->renderMode == Engine::Canvas::RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    return root->worldCamera.Get();
}

}  // namespace

Engine::Vector2 ScreenTap::Centre(const Engine::RectTransform& rect) {
    return Engine::RectTransformUtility::ScreenRect(rect, CanvasCamera(rect)).center();
}

}  // namespace Lumaris::Ironpact
