/*
 * Creates textures marked as render targets, cleared to transparent black, and shares them by
 * name. The table keeps a reference to each named one, so it outlives its users.
 */
#include "engine/render/RenderTexture.h"

#include <map>

namespace Engine {

RenderTexture::RenderTexture(int width, int height) : Texture2D(width, height, Color32(0, 0, 0, 0)) {
    MarkAsRenderTarget();
}

std::shared_ptr<RenderTexture> RenderTexture::Named(std::string_view name) {
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>> named;
    auto found = named.find(name);
    if (found == named.end()) {
        auto texture = std::make_shared<RenderTexture>(1, 1);
        texture->SetName(std::string(name));
        found = named.emplace(std::string(name), std::move(texture)).first;
    }
    return found->second;
}

}  // namespace Engine
