/*
 * Drives a Slider with simulated pointer events and checks its value, its fill and handle anchors,
 * and its change notifications. The fixture builds the track on the 1280x720 canvas, so the track
 * spans x 540 to 740 and a pointer at 540 + n lies n/200 of the way along it. Pointer calls come
 * as press, drag and release, and the slider keeps following the pointer between press and
 * release. The changes vector gathers the callback values in order.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace Engine {
namespace {

// A 200-unit track at the screen centre with a fill area and a handle area of the same size.
class SliderTest : public UiFixture {
protected:
    // The listener is attached before SetValue, so the starting 0.5 is already the first entry in
    // changes when a test begins.
    SliderTest() {
        Image* track = AddImage("Slider", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20});
        RectTransform* fillArea = RectTransform::Create("Fill Area", track);
        // Anchors from corner to corner with a zero size delta make the area exactly as large as
        // the track, so anchor fractions inside it equal fractions of the track.
        fillArea->SetAnchors({0, 0}, {1, 1});
        fillArea->SetSizeDelta({0, 0});
        fill = AddImage("Fill", fillArea, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        RectTransform* handleArea = RectTransform::Create("Handle Area", track);
        handleArea->SetAnchors({0, 0}, {1, 1});
        handleArea->SetSizeDelta({0, 0});
        handle = AddImage("Handle", handleArea, {0, 0}, {0, 1}, {0, 0}, {10, 0});
        slider = track->gameObject()->AddComponent<Slider>();
        slider->fillRect = fill->rectTransform();
        slider->handleRect = handle->rectTransform();
        slider->onValueChanged.Add([this](float value) { changes.push_back(value); });
        slider->SetValue(0.5f);
        Refresh();
    }

    Slider* slider = nullptr;
    Image* fill = nullptr;
    Image* handle = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressingTheTrackSetsTheValueAndMovesFillAndHandle) {
    eventSystem->ProcessPointer(-1, {540 + 50, 360}, true, false);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    EXPECT_NEAR(fill->rectTransform()->anchorMax().x, 0.25f, 1e-5f);
    EXPECT_NEAR(handle->rectTransform()->anchorMin().x, 0.25f, 1e-5f);
    eventSystem->ProcessPointer(-1, {540 + 180, 360}, false, false);
    EXPECT_NEAR(slider->value(), 0.9f, 1e-5f) << "dragging follows the pointer at once";
    // x = 900 lies 160 units past the track's right end, yet the drag begun on the track still
    // reaches the slider.
    eventSystem->ProcessPointer(-1, {900, 360}, false, false);
    EXPECT_EQ(slider->value(), 1.0f) << "clamped to the end";
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.25f, 0.9f, 1.0f}));
}

TEST_F(SliderTest, WholeNumbersRangesAndDirections) {
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    // 62/200 of the range 0 to 10 is 3.1, which whole numbers round to 3.
    eventSystem->ProcessPointer(-1, {540 + 62, 360}, true, false);
    EXPECT_EQ(slider->value(), 3.0f);
    // Releases the pointer so that the next press starts a new drag.
    eventSystem->ProcessPointer(-1, {540 + 62, 360}, false, true);

    slider->SetDirection(Slider::Direction::RightToLeft);
    // 20 units from the left is 0.1 of the track, so 0.9 counted from the right, giving 9.
    eventSystem->ProcessPointer(-1, {540 + 20, 360}, true, false);
    EXPECT_EQ(slider->value(), 9.0f);
    EXPECT_NEAR(fill->rectTransform()->anchorMin().x, 0.1f, 1e-5f) << "the fill grows from the right";
    slider->SetValueWithoutNotify(4.0f);
    EXPECT_EQ(changes.back(), 9.0f);
}

}  // namespace
}  // namespace Engine
