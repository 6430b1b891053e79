#include "engine/render/GroundDecals.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

constexpr int kHalf = 32;

std::shared_ptr<Texture2D> MakeTexture() {
    auto texture = std::make_shared<Texture2D>(kHalf * 2, kHalf, Color32(255, 255, 255, 255));
    texture->SetName("GroundDecals");
    for (int y = 0; y < kHalf; ++y) {
        for (int x = 0; x < kHalf; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kHalf * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kHalf * 2.0f - 1.0f;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Dense in the middle, fading out to nothing at the rim.
            const float t = std::clamp((1.0f - distance) / 0.6f, 0.0f, 1.0f);
            const float alpha = t * t * (3.0f - 2.0f * t);
            texture->SetPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f)));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

const std::shared_ptr<Texture2D>& GroundDecals::Texture() {
    static const std::shared_ptr<Texture2D> texture = MakeTexture();
    return texture;
}

Rect GroundDecals::SpotUV() {
    const float texel = 1.0f / (kHalf * 2);
    return Rect::MinMaxRect(texel, 0.5f / kHalf, 0.5f - texel, 1.0f - 0.5f / kHalf);
}

Vector2 GroundDecals::SolidUV() {
    return {0.75f, 0.5f};
}

}  // namespace Engine
