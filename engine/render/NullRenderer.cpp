/*
 * Answers each drawing and reading request without a graphics device: screenshots fail with a
 * logged error, screen reads come back empty and a frame's draw list is ignored.
 */
#include "engine/render/NullRenderer.h"

#include "engine/platform/Debug.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

bool NullRenderer::Screenshot(const std::string& path) {
    Debug::LogError(Format("Cannot take the screenshot {0}: running headless, nothing is drawn", path));
    return false;
}

std::vector<Color32> NullRenderer::ReadPixels(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {
    return {};
}

// Unlike the screen, a texture has pixels of its own in memory, so these are returned as they are.
std::vector<Color32> NullRenderer::ReadPixels(const RenderTexture& texture) {
    return texture.pixels();
}

void NullRenderer::Draw(const FrameDrawList& /*frame*/) {}

}  // namespace Engine
