#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Behaviour;
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class RectMask2D;

// The UI components of one object, sorted by kind. The canvas passes ask for them many times a frame,
// and a type search over an object's components is slow, so a rect keeps them and looks again only
// when the object's component list changed. Components being destroyed are left out when read.
class UIParts {
public:
    Canvas* canvas = nullptr;
    RectMask2D* mask = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    // With the behaviour each one is (null for plain components), to read its enabled flag cheaply.
    std::vector<std::pair<ILayoutElement*, const Behaviour*>> layoutElements;
    std::vector<std::pair<ILayoutController*, const Behaviour*>> layoutControllers;
    std::vector<LayoutElement*> layoutOverrides;

    // Brings the lists up to date with the object's components.
    void Refresh(const GameObject& object);

private:
    void Collect(const GameObject& object);

    std::size_t componentCount_ = 0;
    std::uint64_t lastComponent_ = 0;
    bool collected_ = false;
};

}  // namespace Engine
