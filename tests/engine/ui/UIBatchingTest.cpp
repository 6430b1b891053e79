/*
 * Steps a world, then inspects the draw list the renderer recorded for that frame instead of
 * pixels. Tests place boxes and labels at known canvas coordinates, so which graphics overlap can
 * be worked out from the numbers. Graphics sharing a texture and material are gathered into one
 * batch, even across others drawn between them, as long as no overlapping pair changes order. The
 * last test looks at whole passes rather than batches.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Overlay frames through the null renderer: which batches the canvas writes, in which order.
class UIBatchingTest : public UiFixture {
protected:
    // Anchors and pivot at zero make position the lower-left corner in canvas units, as in AddBox,
    // so overlaps can be read directly from position and size.
    Text* AddLabel(Component* parent, Vector2 position, Vector2 size) {
        RectTransform* rect = RectTransform::Create("Label", parent);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        Text* label = rect->gameObject()->AddComponent<Text>();
        label->SetText("Level 3");
        label->SetFontSize(24);
        return label;
    }
    Image* AddBox(Component* parent, Vector2 position, Vector2 size) {
        return AddImage("Box", parent, {0, 0}, {0, 0}, position, size, {0, 0});
    }

    // The overlay's batches as (texture, index count), in drawing order.
    std::vector<const GeometryBatch*> OverlayBatches() {
        // A call renders a new frame. The returned pointers reach into that frame's own batch
        // list, so finish reading them before stepping the world or calling this again.
        world.Step();
        const FrameDrawList& frame = Renderer::Get().lastFrame();
        std::vector<const GeometryBatch*> batches;
        for (const CameraPass& pass : frame.passes) {
            for (const DrawCommand& command : pass.commands) {
                // The overlay canvas is drawn in a pass without a camera; command.index refers to
                // geometryBatches only for commands of the Geometry kind.
                if (!pass.camera && command.kind == DrawCommand::Kind::Geometry) {
                    batches.push_back(&frame.geometryBatches[command.index]);
                }
            }
        }
        return batches;
    }

    static const Texture2D* White() { return Texture2D::White().get(); }
};

TEST_F(UIBatchingTest, RowsOfPanelsLabelsAndButtonsDrawInOneBatchPerTexture) {
    for (int row = 0; row < 6; ++row) {
        // Rows start 100 apart and panels are 90 high, so neighbouring rows never touch and
        // nothing forces their batches apart.
        const float y = 100.0f * static_cast<float>(row);
        Image* panel = AddBox(root, {0, y}, {600, 90});
        AddLabel(panel, {20, 20}, {300, 50});
        AddBox(panel, {450, 10}, {140, 70});  // the row's button, beside the label
    }
    const auto batches = OverlayBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0]->texture, White());
    // Six rows of two boxes with six indices per quad make 72. The button spans x 450 to 590 and
    // the label 20 to 320, so the button can be drawn ahead of the label without changing the
    // picture.
    EXPECT_EQ(batches[0]->indexCount, 6u * 2u * 6u) << "every panel and button";
    EXPECT_NE(batches[1]->texture, White()) << "then every label, over its panel";
}

TEST_F(UIBatchingTest, AGraphicNeverMovesBelowOneItOverlaps) {
    AddBox(root, {0, 0}, {400, 100});
    AddLabel(root, {10, 10}, {300, 60});
    AddBox(root, {10, 10}, {100, 60});   // drawn over the label's first letters: must stay after them
    AddBox(root, {500, 0}, {100, 100});  // clear of everything: joins the last white batch
    const auto batches = OverlayBatches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0]->texture, White());
    EXPECT_EQ(batches[0]->indexCount, 6u);
    EXPECT_NE(batches[1]->texture, White());
    EXPECT_EQ(batches[2]->texture, White());
    // The second and the last box, six indices each. The last one overlaps nothing and could join
    // either white batch; it goes into the later one.
    EXPECT_EQ(batches[2]->indexCount, 12u);
}

TEST_F(UIBatchingTest, GraphicsWithAMaterialBatchApartAndOwnTheirCopy) {
    auto dots = std::make_shared<Material>(ShaderKind::DotsPattern, "Dots");
    // The three boxes are 100 wide and start 200 apart, so the second dotted one may move ahead of
    // the plain one and join the first.
    Image* first = AddBox(root, {0, 0}, {100, 100});
    first->SetMaterial(dots);
    AddBox(root, {200, 0}, {100, 100});
    Image* second = AddBox(root, {400, 0}, {100, 100});
    second->SetMaterial(dots);
    const auto batches = OverlayBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0]->material, dots.get());
    EXPECT_EQ(batches[0]->indexCount, 12u) << "both dotted graphics";
    EXPECT_EQ(batches[1]->material, nullptr);

    // Asking for material() gives this graphic its own copy, so the colour set next stays off the
    // shared one. Use sharedMaterial() to look without copying, as is done for the first box
    // below.
    Material* own = second->material();
    own->SetColor("_DotsColor", Color::red);
    EXPECT_NE(own, dots.get());
    EXPECT_EQ(own->shader, ShaderKind::DotsPattern);
    EXPECT_EQ(dots->GetColor("_DotsColor"), Color::black) << "the shared material is left as it was";
    EXPECT_EQ(first->sharedMaterial(), dots);
    // Now dots, no material and the private copy: three distinct materials, even though two of
    // them use the same shader.
    EXPECT_EQ(OverlayBatches().size(), 3u) << "different materials no longer share a batch";
}

TEST_F(UIBatchingTest, ARawImageShowingARenderTextureMakesItsCameraDraw) {
    GameObject* previewObject = GameObject::Create("Preview camera");
    auto* preview = previewObject->AddComponent<Camera>();
    auto texture = std::make_shared<RenderTexture>(128, 128);
    preview->targetTexture = texture;
    RectTransform* rect = RectTransform::Create("Preview", root);
    auto* image = rect->gameObject()->AddComponent<RawImage>();
    image->SetTexture(texture);

    world.Step();
    const FrameDrawList& frame = Renderer::Get().lastFrame();
    // The fixture creates no scene camera, so the two passes are the preview and the overlay. The
    // preview has to come first because the overlay samples its texture.
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].target, texture.get());

    rect->gameObject()->SetActive(false);
    world.Step();
    // The frame may hold no pass at all once the image is hidden, so emptiness is tested before
    // passes[0] is read.
    EXPECT_TRUE(Renderer::Get().lastFrame().passes.empty() ||
                Renderer::Get().lastFrame().passes[0].target == nullptr)
        << "nothing shows the texture: its camera does not draw";
}

}  // namespace
}  // namespace Engine
