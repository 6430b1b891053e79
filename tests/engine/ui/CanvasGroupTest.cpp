/*
 * Checks how canvas groups on nested objects combine into the alpha, interaction and raycast
 * answers for a leaf beneath them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

class CanvasGroupTest : public UiFixture {};

TEST_F(CanvasGroupTest, NestedGroupsCombineUnlessOneIgnoresItsParents) {
    RectTransform* outer = RectTransform::Create("Outer", root);
    RectTransform* inner = RectTransform::Create("Inner", outer);
    RectTransform* leaf = RectTransform::Create("Leaf", inner);
    CanvasGroup* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    CanvasGroup* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.4f);
    outerGroup->interactable = false;
    // Alphas multiply, 0.5 x 0.4 = 0.2, whereas one non-interactable group anywhere above is
    // enough to refuse interaction.
    EXPECT_NEAR(CanvasGroup::AlphaAt(*leaf->transform()), 0.2f, 1e-6f);
    EXPECT_FALSE(CanvasGroup::InteractionAllowedAt(*leaf->transform()));
    EXPECT_TRUE(CanvasGroup::RaycastsAllowedAt(*leaf->transform()));

    // This cuts the outer group off from the leaf: the inner 0.4 stands alone and the outer
    // interactable = false no longer counts.
    innerGroup->ignoreParentGroups = true;
    EXPECT_NEAR(CanvasGroup::AlphaAt(*leaf->transform()), 0.4f, 1e-6f);
    EXPECT_TRUE(CanvasGroup::InteractionAllowedAt(*leaf->transform()));

    innerGroup->SetAlpha(3.0f);
    EXPECT_EQ(innerGroup->alpha(), 1.0f) << "alpha is clamped to 0..1";
}

}  // namespace
}  // namespace Engine
