#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// Draws nothing: the frame's draw list (and every component's values) stay readable as data.
class NullRenderer : public Renderer {
public:
    bool isHeadless() const override { return true; }
    bool Screenshot(const std::string& path) override;
    std::vector<Color32> ReadPixels(int x, int y, int width, int height) override;
    std::vector<Color32> ReadPixels(const RenderTexture& texture) override;

protected:
    void Draw(const FrameDrawList& frame) override;
};

}  // namespace Engine
