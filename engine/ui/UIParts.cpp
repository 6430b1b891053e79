/*
 * Sorts an object's UI components by kind and keeps the lists until the object's components
 * change. Refresh compares a few cheap facts and calls Collect only when one differs. The lists
 * hold plain pointers without ownership, so Refresh has to run before they are read.
 */
#include "engine/ui/UIParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {

namespace {

template <typename T>
void AddIf(Component* component, std::vector<T*>& list) {
    if (auto* match = dynamic_cast<T*>(component)) {
        list.push_back(match);
    }
}

// Chosen by the list's element type. The second cast gives null when the component is not a
// Behaviour.
template <typename T>
void AddIf(Component* component, std::vector<std::pair<T*, const Behaviour*>>& list) {
    if (auto* match = dynamic_cast<T*>(component)) {
        list.emplace_back(match, dynamic_cast<const Behaviour*>(component));
    }
}

}  // namespace

void UIParts::Refresh(const GameObject& object) {
    const auto& components = object.components();
    const Component* last = components.empty() ? nullptr : components.back().get();
    // The slot and generation name the last component uniquely, even when its memory is reused.
    const std::uint64_t lastId = last ? (std::uint64_t{last->GetInstanceID()} << 32) | last->Generation() : 0;
    // The count alone would miss one component removed and another appended; the last component's
    // id catches that.
    bool stale = !collected_ || components.size() != componentCount_ || lastId != lastComponent_;
    // A component being destroyed may still be in the object's list with count and last id
    // unchanged, so it forces a rebuild on each call until it is gone.
    for (std::size_t i = 0; !stale && i < components.size(); ++i) {
        stale = components[i]->IsDestroying();
    }
    if (stale) {
        Collect(object);
        componentCount_ = components.size();
        lastComponent_ = lastId;
        collected_ = true;
    }
}

void UIParts::Collect(const GameObject& object) {
    canvas = nullptr;
    mask = nullptr;
    groups.clear();
    graphics.clear();
    layoutElements.clear();
    layoutControllers.clear();
    layoutOverrides.clear();
    for (const auto& owned : object.components()) {
        Component* component = owned.get();
        if (component->IsDestroying()) {
            continue;
        }
        // The first canvas and the first mask win, while the lists below take every match in
        // component order.
        if (!canvas) {
            canvas = dynamic_cast<Canvas*>(component);
        }
        if (!mask) {
            mask = dynamic_cast<RectMask2D*>(component);
        }
        AddIf(component, groups);
        AddIf(component, graphics);
        AddIf(component, layoutElements);
        AddIf(component, layoutControllers);
        AddIf(component, layoutOverrides);
    }
}

}  // namespace Engine
