#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventData.h"

namespace Engine {

class Camera;
class Canvas;

// Finds the graphics of its canvas under a pointer: raycast targets that were drawn, inside every rect
// mask above them and not under a canvas group that blocks raycasts. Sits on the canvas's object; the
// graphics of a nested canvas belong to that canvas, which needs a raycaster of its own.
class GraphicRaycaster : public Behaviour {
public:
    // Graphics facing away from the event camera are skipped.
    bool ignoreReversedGraphics = true;

    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    Canvas* canvas() const;
    const Camera* eventCamera() const;

    static const std::vector<GraphicRaycaster*>& allRaycasters();

    void OnEnable() override;
    void OnDisable() override;
    ~GraphicRaycaster() override;

private:
    bool registered_ = false;
};

}  // namespace Engine
