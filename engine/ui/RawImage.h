#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class RenderTexture;
class Texture2D;

// A whole texture (one made at run time, for instance) drawn over the rect through a uv window.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> value);
    // The texture when it is a render texture (what files name), else null.
    std::shared_ptr<RenderTexture> renderTexture() const;
    void SetRenderTexture(std::shared_ptr<RenderTexture> value);
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& value);

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
