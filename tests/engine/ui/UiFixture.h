#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A 1280x720 screen with one overlay canvas (scaled 1:1 unless a test changes it) and an event system.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Screen::SetSize(1280, 720);
        root = RectTransform::Create("Canvas");
        canvas = root->gameObject()->AddComponent<Canvas>();
        scaler = root->gameObject()->AddComponent<CanvasScaler>();
        raycaster = root->gameObject()->AddComponent<GraphicRaycaster>();
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // An image child of `parent` with the given anchors, pivot, anchored position and size delta.
    Image* AddImage(const std::string& name, Component* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size, Vector2 pivot = Vector2(0.5f)) {
        RectTransform* rect = RectTransform::Create(name, parent);
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect->gameObject()->AddComponent<Image>();
    }

    void Refresh() { Canvas::ForceUpdateCanvases(); }

    TestWorld world;
    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    EventSystem* eventSystem = nullptr;
};

}  // namespace Engine
