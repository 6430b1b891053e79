/*
 * Drives one full-screen cover through IOverlayPanel, whatever its look. Init takes a panel from
 * the scene or builds a fallback, and Show, Hide and Clear then reach it through Panel(). The
 * references are static and outlive a scene, so Clear has to drop them. Without a panel, Show and
 * Hide run the callback at once.
 */
#include "presentation/ui/Overlay.h"

#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ui/DummyOverlayPanel.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

Engine::Ref<Engine::Component> Overlay::scenePanel;
std::unique_ptr<DummyOverlayPanel> Overlay::fallbackPanel;

namespace {

void CallNow(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

Engine::Component* FindScenePanel(const UIController& controller) {
    // Only direct children are searched, and the first match in child order wins.
    for (Engine::Transform* child : controller.transform()->children()) {
        for (Engine::Component* component : child->gameObject()->GetComponents<Engine::Component>()) {
            if (dynamic_cast<IOverlayPanel*>(component)) {
                return component;
            }
        }
    }
    return nullptr;
}

std::unique_ptr<DummyOverlayPanel> BuildFallback(UIController& controller) {
    Engine::RectTransform* rect = Engine::RectTransform::Create(Overlay::TEMP_OVERLAY_NAME, &controller);
    Engine::GameObject* object = rect->gameObject();
    object->SetLayer(Engine::LayerMask::NameToLayer("UI"));
    // Anchors from 0 to 1 with no size delta stretch the rect over its whole parent.
    rect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    rect->SetSizeDelta(Engine::Vector2(0.0f));
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 999;
    object->AddComponent<Engine::GraphicRaycaster>();
    return std::make_unique<DummyOverlayPanel>(canvas);
}

}  // namespace

IOverlayPanel* Overlay::Panel() {
    // The fallback exists only when Init found no scene panel. An empty scenePanel casts to null,
    // which callers take as "no cover".
    if (fallbackPanel) {
        return fallbackPanel.get();
    }
    return dynamic_cast<IOverlayPanel*>(scenePanel.Get());
}

void Overlay::Init(UIController& controller) {
    // Dropped first, because Panel() would prefer an old fallback to a scene panel found now.
    fallbackPanel.reset();
    scenePanel = FindScenePanel(controller);
    if (!scenePanel) {
        fallbackPanel = BuildFallback(controller);
    }
    IOverlayPanel* panel = Panel();
    panel->Init();
    panel->SetState(false);
    panel->SetLoadingState(false);
}

void Overlay::Show(float duration, std::function<void()> onCompleted, bool showLoadingAnimation) {
    IOverlayPanel* panel = Panel();
    if (!panel) {
        CallNow(onCompleted);  // nothing to cover with: the caller's next step must still run
        return;
    }
    // The canvas has to be on before the animation starts, or the cover would run unseen.
    panel->SetState(true);
    panel->Show(duration, std::move(onCompleted));
    if (showLoadingAnimation) {
        panel->SetLoadingState(true);
    }
}

void Overlay::Hide(float duration, std::function<void()> onCompleted) {
    IOverlayPanel* panel = Panel();
    if (!panel) {
        CallNow(onCompleted);
        return;
    }
    panel->Hide(duration, [onCompleted = std::move(onCompleted)] {
        // Looked up again instead of captured: Clear or another Init may have replaced the panel
        // before the animation ends.
        if (IOverlayPanel* current = Panel()) {
            current->SetState(false);
            current->SetLoadingState(false);
        }
        // Runs last, so a callback that shows the cover again is not undone by the switching off
        // above.
        if (onCompleted) {
            onCompleted();
        }
    });
}

void Overlay::Clear() {
    if (IOverlayPanel* panel = Panel()) {
        // Stops the animation before the fallback that it may be working on is destroyed.
        panel->Clear();
    }
    scenePanel.Reset();
    fallbackPanel.reset();
}

}  // namespace Lumaris
