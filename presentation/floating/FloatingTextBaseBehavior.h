#pragma once

#include <string>

#include "core/callbacks/SimpleCallbacks.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Lumaris {

// A world-space text that pops up where something happened and animates away. The text is drawn by a
// TextMesh on the same object (added with these settings when the template has none).
class FloatingTextBaseBehavior : public Engine::Behaviour {
public:
    int fontSize = 48;
    float characterSize = 0.1f;
    SimpleCallback OnAnimationCompleted;

    void Awake() override;
    // Shows the text; the base form has no animation and reports its end at once.
    virtual void Activate(const std::string& text, float scaleMultiplier, const Engine::Color& color);
    void InvokeCompleteEvent();

    Engine::TextMesh* TextRef() const { return textRef.Get(); }

protected:
    // Sets the label's text and colour.
    virtual void ShowText(const std::string& text, const Engine::Color& color);
    // Whether the text is drawn by a world-space TextMesh (else by a label of its own).
    virtual bool UsesTextMesh() const { return true; }

    Engine::Ref<Engine::TextMesh> textRef;
};

IRONPACT_REFLECT(FloatingTextBaseBehavior, fontSize, characterSize)

}  // namespace Lumaris
