/*
 * Keeps a static list of the enabled world-space buttons and turns a screen point into a press on
 * one of them. Both Raycast overloads use NearestHit; the screen-point one clicks at once, while
 * the pointer one remembers the button so that OnPointerUp can release that same button. The
 * entries are Engine::Ref values, and one that no longer yields a button is passed over.
 */
#include "presentation/ui/WorldSpaceRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "presentation/ui/WorldSpaceButton.h"

namespace Lumaris {

std::vector<Engine::Ref<WorldSpaceButton>> WorldSpaceRaycaster::buttons;
Engine::Ref<WorldSpaceButton> WorldSpaceRaycaster::pressedButton;

void WorldSpaceRaycaster::AddWorldSpaceButton(WorldSpaceButton* button) {
    if (button && std::find(buttons.begin(), buttons.end(), button) == buttons.end()) {
        buttons.emplace_back(button);
    }
}

void WorldSpaceRaycaster::RemoveWorldSpaceButton(WorldSpaceButton* button) {
    // Entries whose object is gone are swept out along with the given button.
    std::erase_if(buttons,
                  [button](const auto& listed) { return listed.Get() == button || !listed.IsAlive(); });
}

WorldSpaceButton* WorldSpaceRaycaster::NearestHit(const Engine::Vector2& screenPoint) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) {
        return nullptr;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screenPoint, 0.0f));
    const Engine::Vector3 cameraPosition = camera->transform()->position();
    WorldSpaceButton* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& listed : buttons) {
        WorldSpaceButton* button = listed.Get();
        if (!button || !button->Raycast(ray)) {
            continue;
        }
        // Nearness is measured from the camera to the button's own position, not to the point
        // where the ray enters its box. On equal distances the button listed first wins, because
        // the comparison is strict.
        const float distance = glm::distance(cameraPosition, button->transform()->position());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = button;
        }
    }
    return nearest;
}

bool WorldSpaceRaycaster::Raycast(const Engine::Vector2& screenPoint) {
    if (buttons.empty()) {
        return false;
    }
    pressedButton.Reset();
    WorldSpaceButton* hit = NearestHit(screenPoint);
    if (!hit) {
        return false;
    }
    // The search loop is over by now, so a click handler that enables or disables buttons can
    // change the list without upsetting an iteration.
    hit->Press();
    return true;
}

bool WorldSpaceRaycaster::Raycast(Engine::PointerEventData& data) {
    if (buttons.empty()) {
        return false;
    }
    pressedButton.Reset();
    WorldSpaceButton* hit = NearestHit(data.position);
    if (!hit) {
        return false;
    }
    // Stored before the handlers run, so a pointer up raised from inside them already finds the
    // button.
    pressedButton = hit;
    hit->Press(data);
    return true;
}

void WorldSpaceRaycaster::OnPointerUp(Engine::PointerEventData& data) {
    if (WorldSpaceButton* pressed = pressedButton.Get()) {
        pressed->Release(data);
    }
    pressedButton.Reset();
}

void WorldSpaceRaycaster::UnloadStatic() {
    buttons.clear();
    pressedButton.Reset();
}

}  // namespace Lumaris
