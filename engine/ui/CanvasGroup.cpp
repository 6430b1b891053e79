/*
 * Works out what the groups on a node and its ancestors add up to. The queries share one upward
 * walk, ForEachGroup, and differ in the visitor they pass. Changing alpha or switching a group on
 * or off counts as a content change, so a canvas already updated in this frame is updated again
 * before it draws.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Calls `visit` for each enabled group from `node` upwards until one ignores its parents; stops early
// when `visit` returns false.
template <typename Visit>
void ForEachGroup(const Transform& node, Visit visit) {
    for (const Transform* at = &node; at; at = at->parent()) {
        const RectTransform* rect = RectTransform::Of(*at->gameObject());
        const std::vector<CanvasGroup*> groups =
            rect ? rect->parts().groups : at->gameObject()->GetComponents<CanvasGroup>();
        for (CanvasGroup* group : groups) {
            if (!group->enabled()) {
                continue;
            }
            // The group that ignores its parents is itself visited first; only what comes after it
            // is skipped.
            if (!visit(*group) || group->ignoreParentGroups) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
    alpha_ = std::clamp(value, 0.0f, 1.0f);
    CanvasContent::Changed();
}

void CanvasGroup::OnEnable() {
    CanvasContent::Changed();
}

void CanvasGroup::OnDisable() {
    CanvasContent::Changed();
}

// Groups of 0.5 inside 0.8 give 0.4, or 0.5 if the inner one ignores its parents. With no enabled
// group the result is 1.
float CanvasGroup::AlphaAt(const Transform& node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractionAllowedAt(const Transform& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& group) {
        // Plain assignment is enough: the walk stops at the first false, so true survives only if
        // every visited group allowed it.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::RaycastsAllowedAt(const Transform& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

}  // namespace Engine
