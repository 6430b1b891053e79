/*
 * Finds a named UI element and the screen point at its centre, so that a pointer can be sent
 * there. FindShown walks the loaded scenes down from their root objects, and Centre then projects
 * the rect through the camera of its root canvas.
 */
#include "app/ScreenTap.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Lumaris::Ironpact {
namespace {

// Null stands for "no camera": the rect has no canvas, or its root canvas is an overlay. The root
// is asked because the rect may sit on a nested canvas.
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

Engine::RectTransform* ScreenTap::FindShown(const std::string& name) {
    for (Engine::Scene* scene : Engine::SceneManager::GetLoadedScenes()) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (Engine::RectTransform* found = FindShown(*root->transform(), name)) {
                return found;
            }
        }
    }
    return nullptr;
}

Engine::RectTransform* ScreenTap::FindShown(Engine::Transform& node, const std::string& name) {
    Engine::GameObject* object = node.gameObject();
    if (!object->activeInHierarchy()) {
        return nullptr;
    }
    if (object->name() == name) {
        auto* rect = object->GetComponent<Engine::RectTransform>();
        // A matching name on a hidden canvas, or without a rect, does not end the search: it goes
        // on through the children and then the siblings, so a later object of the same name can
        // still be found.
        if (rect && IsOnShownCanvas(*rect)) {
            return rect;
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (Engine::RectTransform* found = FindShown(*node.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

bool ScreenTap::IsOnShownCanvas(const Engine::RectTransform& rect) {
    const auto* canvas = rect.gameObject()->GetComponentInParent<Engine::Canvas>();
    return canvas && canvas->isShown();
}

}  // namespace Lumaris::Ironpact
