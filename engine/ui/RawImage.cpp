/*
 * Draws one texture as a single tinted quad over the rect. The setters mark the vertices dirty
 * only on a real change, and PopulateMesh reads the current texture, uv window and colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> value) {
    if (texture_ != value) {
        texture_ = std::move(value);
        SetVerticesDirty();
    }
}

std::shared_ptr<RenderTexture> RawImage::renderTexture() const {
    // The static cast relies on isRenderTarget() being true only for textures that really are
    // RenderTexture objects.
    return texture_ && texture_->isRenderTarget() ? std::static_pointer_cast<RenderTexture>(texture_)
                                                  : nullptr;
}

void RawImage::SetRenderTexture(std::shared_ptr<RenderTexture> value) {
    SetTexture(std::move(value));
}

void RawImage::SetUVRect(const Rect& value) {
    if (uvRect_ != value) {
        uvRect_ = value;
        SetVerticesDirty();
    }
}

void RawImage::PopulateMesh(UIMesh& mesh) {
    mesh.SetTexture(texture_.get());
    const Rect area = rectTransform()->rect();
    mesh.AddQuad(area.min(), area.max(), uvRect_, Color32(color()));
}

}  // namespace Engine
