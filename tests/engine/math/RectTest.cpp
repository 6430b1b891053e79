/*
 * Checks the edges of Rect, which is built from a corner and a size, along with its tests for
 * points and overlap. Border cases get the most attention.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RectTest, EdgesAndCentre) {
    const Rect rect(1.0f, 2.0f, 4.0f, 6.0f);
    EXPECT_EQ(rect.min(), Vector2(1.0f, 2.0f));
    // The far corner is position plus size: 1 + 4 = 5 and 2 + 6 = 8. MinMaxRect below takes the
    // two corners instead.
    EXPECT_EQ(rect.max(), Vector2(5.0f, 8.0f));
    EXPECT_EQ(rect.center(), Vector2(3.0f, 5.0f));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 5.0f, 8.0f), rect);
}

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
    const Rect rect(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_TRUE(rect.Contains(Vector2(0.0f, 0.0f)));
    EXPECT_TRUE(rect.Contains(Vector2(1.0f, 1.9f)));
    // Leaving out the max edges means a point on the border between two adjoining rects belongs to
    // one of them.
    EXPECT_FALSE(rect.Contains(Vector2(2.0f, 1.0f)));
    EXPECT_FALSE(rect.Contains(Vector2(-0.1f, 1.0f)));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect rect(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_TRUE(rect.Overlaps(Rect(1.0f, 1.0f, 2.0f, 2.0f)));
    // This rect starts at x = 2, where the first one ends, so the two share an edge but no area.
    EXPECT_FALSE(rect.Overlaps(Rect(2.0f, 0.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(rect.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
}

}  // namespace
}  // namespace Engine
