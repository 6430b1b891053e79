#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class Transform;

// Fades and gates a whole UI subtree: alpha multiplies every graphic below it, and interactable and
// blocksRaycasts switch off input for it. Groups nest (values combine down the tree) unless a group
// ignores its parents. A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values of the groups on `node` and its ancestors.
    static float AlphaAt(const Transform& node);

    void OnEnable() override;
    void OnDisable() override;
    static bool InteractionAllowedAt(const Transform& node);
    static bool RaycastsAllowedAt(const Transform& node);

private:
    float alpha_ = 1.0f;
};

}  // namespace Engine
