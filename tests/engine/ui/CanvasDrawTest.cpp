/*
 * Drives a UI scene through whole frames and inspects the resulting draw lists: vertices, batches,
 * colours, draw order and clipping. Tests build images under the fixture's root or under further
 * canvases, call Frame to step the world, and then read what the renderer recorded. Two helper
 * behaviours act in the middle of a frame, to show that changes made after the canvases were
 * updated still reach that same frame. A plain image contributes four vertices, so the vertex
 * totals tell how many images were drawn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {

// Runs whole frames through the renderer (the null backend keeps the frame as data).
class CanvasDrawTest : public UiFixture {
protected:
    // Hands out a reference to the renderer's own record of the frame, so read what is needed
    // before stepping the world again.
    const FrameDrawList& Frame() {
        world.Step();
        return Renderer::Get().lastFrame();
    }
    // An overlay canvas belongs to no camera, so its pass is the first one without a camera; the
    // result is null if the frame has none.
    const CameraPass* OverlayPass(const FrameDrawList& frame) {
        for (const CameraPass& pass : frame.passes) {
            if (!pass.camera) {
                return &pass;
            }
        }
        return nullptr;
    }
};

TEST_F(CanvasDrawTest, OverlayGraphicsAreDrawnInPixelsWithGroupAlpha) {
    Image* panel = AddImage("Panel", root, {0, 0}, {0, 0}, {100, 100}, {200, 100}, {0, 0});
    panel->SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
    // The group sits on the root, so the panel must pick up the alpha from its parent.
    root->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const FrameDrawList& frame = Frame();
    const CameraPass* pass = OverlayPass(frame);
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->commands.size(), 1u);
    const GeometryBatch& batch = frame.geometryBatches[pass->commands[0].index];
    // Two triangles of three indices make up the quad.
    EXPECT_EQ(batch.indexCount, 6u);
    // An image with no texture of its own is drawn with the shared white one, leaving the vertex
    // colour as the visible colour.
    EXPECT_EQ(batch.texture, Texture2D::White().get());
    // Goes through the index buffer, as the batch stores where its indices start and not its
    // vertices.
    const GeometryVertex& first = frame.vertices[frame.indices[batch.firstIndex]];
    EXPECT_EQ(Vector2(first.position), Vector2(100, 100));
    // 0.5 times 255 is 127.5, which rounds up to 128, both for the green channel and for the alpha
    // of 1 halved by the group.
    EXPECT_EQ(first.color, Color32(255, 128, 0, 128));
    EXPECT_NEAR(panel->drawnColor().a, 0.5f, 1e-6f);
}

TEST_F(CanvasDrawTest, HigherSortingOrdersDrawLaterAndDisabledCanvasesNotAtAll) {
    // The canvas meant to be on top is created and filled before the lower image is added, so its
    // sorting order has to put it last, not the order of creation.
    RectTransform* topRoot = RectTransform::Create("Top");
    Canvas* top = topRoot->gameObject()->AddComponent<Canvas>();
    top->sortingOrder = 10;
    Image* cover = AddImage("Cover", topRoot, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});
    cover->SetColor(Color::red);
    Image* below = AddImage("Below", root, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});
    below->SetColor(Color::blue);
    const FrameDrawList& frame = Frame();
    ASSERT_EQ(frame.vertices.size(), 8u);
    // Vertices 0 to 3 belong to the lower image and 4 to 7 to the cover.
    EXPECT_EQ(frame.vertices[0].color, Color32(0, 0, 255, 255));
    EXPECT_EQ(frame.vertices[4].color, Color32(255, 0, 0, 255));

    // A page canvas nested under the root hides its subtree when disabled.
    RectTransform* page = RectTransform::Create("Page", root);
    Canvas* pageCanvas = page->gameObject()->AddComponent<Canvas>();
    Image* onPage = AddImage("OnPage", page, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    // This frame must come first: it shows that the image was drawn before its canvas is disabled.
    Frame();
    EXPECT_TRUE(onPage->drawn());
    pageCanvas->SetEnabled(false);
    // Back to two quads of four vertices, so the nested image is gone and the other two remain.
    EXPECT_EQ(Frame().vertices.size(), 8u);
    EXPECT_FALSE(onPage->drawn());
}

TEST_F(CanvasDrawTest, ANestedCanvasWithOverrideSortingDrawsAndCatchesAsItsOwnLayer) {
    RectTransform* otherRoot = RectTransform::Create("Other");
    otherRoot->gameObject()->AddComponent<Canvas>()->sortingOrder = 5;
    Image* middle = AddImage("Middle", otherRoot, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    middle->SetColor(Color::green);
    otherRoot->gameObject()->AddComponent<GraphicRaycaster>();

    RectTransform* overlay = RectTransform::Create("[TEMP OVERLAY]", root);
    // Anchors from corner to corner with a size delta of zero make the overlay fill its parent, so
    // all three images cover the same area.
    overlay->SetAnchors({0, 0}, {1, 1});
    overlay->SetSizeDelta({0, 0});
    Canvas* nested = overlay->gameObject()->AddComponent<Canvas>();
    // Without the override this canvas would sort with the root, below the other canvas at order
    // 5.
    nested->overrideSorting = true;
    nested->sortingOrder = 999;
    overlay->gameObject()->AddComponent<GraphicRaycaster>();
    Image* cover = AddImage("Overlay Image", overlay, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    cover->SetColor(Color::black);
    // Added to the root after the overlay, so in plain sibling order it would cover the overlay
    // image.
    Image* below = AddImage("Below", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});

    const FrameDrawList& frame = Frame();
    ASSERT_EQ(frame.vertices.size(), 12u);
    EXPECT_EQ(frame.vertices[0].color, Color32(255, 255, 255, 255)) << "the root's own layer (order 0) first";
    EXPECT_EQ(frame.vertices[4].color, Color32(0, 255, 0, 255));
    EXPECT_EQ(frame.vertices[8].color, Color32(0, 0, 0, 255)) << "the override layer (order 999) last";

    // The pointer lies over all three images, so the hit depends on the layer order alone and must
    // agree with the drawing order.
    eventSystem->ProcessPointer(-1, {640, 360}, false, false);
    EXPECT_EQ(eventSystem->pointerData(-1)->pointerEnter.Get(), cover->gameObject());
    nested->SetEnabled(false);
    eventSystem->ProcessPointer(-1, {641, 360}, false, false);
    // With the overlay off, the next layer down is order 5, which still lies above the root's
    // image.
    EXPECT_EQ(eventSystem->pointerData(-1)->pointerEnter.Get(), middle->gameObject());
    EXPECT_TRUE(below->drawn());
}

// Makes an image in its first Update, after the frame's input was handled.
class LateSpawner : public Behaviour {
public:
    explicit LateSpawner(RectTransform* parent) : parent_(parent) {}
    void Update() override {
        // The pointer doubles as the flag that keeps later updates from creating a second image,
        // and gives the test access to the first.
        if (!spawned) {
            spawned = RectTransform::Create("Late", parent_)->gameObject()->AddComponent<Image>();
        }
    }
    Image* spawned = nullptr;

private:
    RectTransform* parent_;
};

TEST_F(CanvasDrawTest, ChangesMadeDuringTheFrameAreDrawnInThatFrame) {
    auto* spawner = GameObject::Create("Spawner")->AddComponent<LateSpawner>(root);
    eventSystem->ProcessPointer(-1, {0, 0}, false, false);  // the canvas was updated for input already
    const FrameDrawList& frame = Frame();
    ASSERT_NE(spawner->spawned, nullptr);
    // The image did not exist when the pointer was processed, so the canvas has to be brought up
    // to date again before drawing.
    EXPECT_TRUE(spawner->spawned->drawn());
    EXPECT_EQ(frame.vertices.size(), 4u);
}

// Updates the canvases in Update (as pointer handling does), then makes one change in LateUpdate.
class MidFrameChange : public Behaviour {
public:
    explicit MidFrameChange(std::function<void()> change) : change_(std::move(change)) {}
    void Update() override { Canvas::ForceUpdateCanvases(); }
    void LateUpdate() override {
        if (change_) {
            change_();
            // Clearing the function makes the change happen once, even if more frames follow.
            change_ = nullptr;
        }
    }

private:
    std::function<void()> change_;
};

TEST_F(CanvasDrawTest, AChangeAfterTheFramesUpdateIsStillDrawnInThatFrame) {
    // A case pairs one change with the check that proves it reached the frame. The change may
    // modify the image, while the check only reads it.
    struct Case {
        const char* name;
        std::function<void(Image& image, RectTransform& rect)> change;
        std::function<void(const Image& image, const FrameDrawList& frame)> check;
    };
    const Case cases[] = {
        {"recoloured", [](Image& image, RectTransform&) { image.SetColor(Color::red); },
         [](const Image& image, const FrameDrawList&) { EXPECT_EQ(image.drawnColor(), Color::red); }},
        {"resized",
         [](Image&, RectTransform& rect) {
             rect.SetSizeDelta({50, 20});
         },
         [](const Image&, const FrameDrawList& frame) {
             ASSERT_EQ(frame.vertices.size(), 4u);
             // Vertices 0 and 2 are opposite corners, so their difference is the size of the quad.
             EXPECT_EQ(Vector2(frame.vertices[2].position) - Vector2(frame.vertices[0].position),
                       Vector2(50, 20));
         }},
        {"moved",
         [](Image&, RectTransform& rect) {
             rect.SetAnchoredPosition({300, 200});
         },
         [](const Image&, const FrameDrawList& frame) {
             ASSERT_EQ(frame.vertices.size(), 4u);
             // Anchors and pivot are all at zero, so the anchored position is the first corner
             // itself.
             EXPECT_EQ(Vector2(frame.vertices[0].position), Vector2(300, 200));
         }},
        {"faded by a group",
         [](Image& image, RectTransform&) {
             image.gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.25f);
         },
         [](const Image& image, const FrameDrawList&) { EXPECT_FLOAT_EQ(image.drawnColor().a, 0.25f); }},
        {"hidden", [](Image& image, RectTransform&) { image.gameObject()->SetActive(false); },
         [](const Image& image, const FrameDrawList& frame) {
             EXPECT_FALSE(image.drawn());
             EXPECT_TRUE(frame.vertices.empty());
         }},
        {"disabled", [](Image& image, RectTransform&) { image.SetEnabled(false); },
         [](const Image&, const FrameDrawList& frame) { EXPECT_TRUE(frame.vertices.empty()); }},
    };
    for (const Case& each : cases) {
        Image* image = AddImage("Panel", root, {0, 0}, {0, 0}, {100, 100}, {200, 100}, {0, 0});
        RectTransform* rect = image->rectTransform();
        GameObject* changer = GameObject::Create("Changer");
        // The case is captured by reference, which holds because it lives in the array that
        // outlasts the loop.
        changer->AddComponent<MidFrameChange>([image, rect, &each] { each.change(*image, *rect); });
        const FrameDrawList& frame = Frame();
        // An assertion that fails inside a check reports this name. It returns from that check
        // alone, so the objects are still destroyed below.
        SCOPED_TRACE(each.name);
        each.check(*image, frame);
        // Both objects must go before the next case, which expects four vertices or none and would
        // otherwise count this panel too.
        DestroyImmediate(changer);
        DestroyImmediate(image->gameObject());
    }
}

TEST_F(CanvasDrawTest, AGraphicDestroyedAfterTheFramesUpdateIsNotDrawn) {
    Image* doomed = AddImage("Doomed", root, {0, 0}, {0, 0}, {100, 100}, {200, 100}, {0, 0});
    GameObject* changer = GameObject::Create("Changer");
    changer->AddComponent<MidFrameChange>([doomed] { DestroyImmediate(doomed->gameObject()); });
    // The image pointer dangles once the frame has run, so only the draw list is examined.
    EXPECT_TRUE(Frame().vertices.empty());
}

TEST_F(CanvasDrawTest, MasksSetTheScissorOfTheGraphicsBelowThem) {
    Image* view = AddImage("View", root, {0, 0}, {0, 0}, {50, 60}, {100, 80}, {0, 0});
    view->gameObject()->AddComponent<RectMask2D>();
    // Stretched to the view plus 40 each way, the child is 140 by 120 and larger than the 100 by
    // 80 mask, so the scissor has something to cut off.
    Image* inside = AddImage("Inside", view, {0, 0}, {1, 1}, {0, 0}, {40, 40});
    const FrameDrawList& frame = Frame();
    const CameraPass* pass = OverlayPass(frame);
    ASSERT_EQ(pass->commands.size(), 1u) << "the mask's own image and its child share the clip";
    // The clip is the rectangle of the view itself: position (50, 60) and size 100 by 80.
    EXPECT_EQ(frame.geometryBatches[pass->commands[0].index].scissor, Rect(50, 60, 100, 80));
    EXPECT_TRUE(inside->drawn());
}

}  // namespace
}  // namespace Engine
