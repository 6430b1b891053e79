/*
 * Copies a page's colours and drift into its background's material through property ids looked up
 * once, and does nothing while the image or material is absent.
 */
#include "progression/screens/DotsBackground.h"

#include "engine/render/Material.h"

namespace Lumaris::Ironpact {

const int DotsBackground::BASE_COLOR_HASH = Engine::Material::PropertyToID("_BaseColor");
const int DotsBackground::DOTS_COLOR_HASH = Engine::Material::PropertyToID("_DotsColor");
const int DotsBackground::MOVING_SPEED_HASH = Engine::Material::PropertyToID("_MovingSpeed");

void DotsBackground::ApplyParams() {
    BackgroundUI* image = backgroundImage.Get();
    Engine::Material* material = image ? image->material() : nullptr;
    if (!material) {
        return;
    }
    material->SetColor(BASE_COLOR_HASH, baseColor);
    material->SetColor(DOTS_COLOR_HASH, dotsColor);
    // Only x and y carry the drift; the other two parts are zero.
    material->SetVector(MOVING_SPEED_HASH, Engine::Vector4(movingSpeed.x, movingSpeed.y, 0.0f, 0.0f));
}

}  // namespace Lumaris::Ironpact
