/*
 * Checks where layout groups put their children and what size they report for themselves. The
 * fixture provides a 600 x 200 panel; a test adds a group to it, fills it with children and calls
 * Refresh, since positions are read after a layout pass. Results are compared in panel coordinates
 * measured from the top-left, the direction in which the groups fill.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

class LayoutGroupTest : public UiFixture {
protected:
    LayoutGroupTest() {
        panel = RectTransform::Create("Panel", root);
        panel->SetSizeDelta({600, 200});
    }

    // The size is given to a LayoutElement as a preference and not set on the rect, so the group
    // decides what the child really gets.
    RectTransform* AddChild(float preferredWidth, float preferredHeight) {
        RectTransform* child = RectTransform::Create("Child", panel);
        auto* element = child->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        return child;
    }

    // The child's rect relative to the panel's top-left corner, y growing downwards.
    Rect FromTopLeft(const RectTransform& child) {
        const auto corners = child.worldCorners();
        const auto panelCorners = panel->worldCorners();
        return Rect(corners[1].x - panelCorners[1].x, panelCorners[1].y - corners[1].y,
                    corners[2].x - corners[1].x, corners[1].y - corners[0].y);
    }

    RectTransform* panel = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesPreferredSizesWithPaddingAndSpacing) {
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    RectTransform* a = AddChild(100, 50);
    RectTransform* b = AddChild(200, 60);
    RectTransform* c = AddChild(100, 40);
    Refresh();
    // Each x is the previous x plus its width and the spacing: 10, then 10 + 100 + 5 = 115, then
    // 115 + 200 + 5 = 320.
    EXPECT_EQ(FromTopLeft(*a), Rect(10, 20, 100, 50));
    EXPECT_EQ(FromTopLeft(*b), Rect(115, 20, 200, 60));
    EXPECT_EQ(FromTopLeft(*c), Rect(320, 20, 100, 40));
    EXPECT_EQ(group->preferredWidth(), 10 + 100 + 5 + 200 + 5 + 100 + 10);
    EXPECT_EQ(group->preferredHeight(), 20 + 60 + 20);

    // Force expand shares the 170 spare units out equally; middle alignment centres vertically.
    group->childForceExpandWidth = true;
    group->childAlignment = TextAnchor::MiddleLeft;
    Refresh();
    // The spare 170 is 600 minus the preferred 430. The first child grows by a third of it, which
    // pushes this one along by the same amount.
    EXPECT_NEAR(FromTopLeft(*b).x, 10 + 100 + 170.0f / 3 + 5, 1e-3f);
    EXPECT_NEAR(FromTopLeft(*b).width, 200 + 170.0f / 3, 1e-3f);
    // Padding leaves 20 to 180 vertically, centred on 100, so a child 40 high starts at 80.
    EXPECT_NEAR(FromTopLeft(*c).y, 100 - 20, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalGroupWithAFitterGrowsToItsRows) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childForceExpandHeight = false;
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    // The fitter replaces the panel's 200 height with the group's preferred height, so the panel
    // follows its rows.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) {
        AddChild(50, 80);
    }
    RectTransform* last = AddChild(50, 80);
    Refresh();
    EXPECT_EQ(panel->rect().height, 5 * 80 + 4 * 10);
    EXPECT_EQ(FromTopLeft(*last), Rect(0, 4 * 90, 600, 80)) << "rows fill the width (force expand)";

    // An ignored child drops out along with its spacing: 440 becomes 350.
    last->GetComponent<LayoutElement>()->ignoreLayout = true;
    Refresh();
    EXPECT_EQ(panel->rect().height, 4 * 80 + 3 * 10);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(RectTransform::Create("Cell", panel));
    }
    Refresh();
    EXPECT_EQ(FromTopLeft(*cells[1]), Rect(110, 0, 100, 50));
    // Cell 4 opens the third row of two columns: two rows of 50 + 10 put it at 120.
    EXPECT_EQ(FromTopLeft(*cells[4]), Rect(0, 120, 100, 50));
    EXPECT_EQ(grid->preferredHeight(), 3 * 50 + 2 * 10);

    // The block of cells, 210 x 170, stays at the panel's top-left; only the filling order flips,
    // so cell 0 takes the last column (110) and last row (120).
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    Refresh();
    EXPECT_EQ(FromTopLeft(*cells[0]), Rect(110, 120, 100, 50));
}

}  // namespace
}  // namespace Engine
