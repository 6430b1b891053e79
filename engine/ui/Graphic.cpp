/*
 * Keeps a graphic's colour, tint, material and cached mesh, and reports changes to CanvasContent.
 * Colour is baked into the mesh, so changing it marks the mesh dirty; tint is kept apart, so fades
 * run without a rebuild. Update advances a running fade, mesh() rebuilds lazily when read, and
 * Raycast tests a screen point against the rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

Graphic::~Graphic() {
    CanvasContent::Changed();
}

void Graphic::SetVerticesDirty() {
    dirty_ = true;
    CanvasContent::Changed();
}

void Graphic::OnEnable() {
    CanvasContent::Changed();
}

void Graphic::OnDisable() {
    CanvasContent::Changed();
}

void Graphic::SetColor(const Color& value) {
    if (color_ != value) {
        color_ = value;
        SetVerticesDirty();
    }
}

void Graphic::SetAlpha(float alpha) {
    Color value = color_;
    value.a = alpha;
    SetColor(value);
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // The new material may be shared, so the next material() call must copy it again.
    ownsMaterial_ = false;
    CanvasContent::Changed();
}

Material* Graphic::material() {
    if (!ownsMaterial_) {
        material_ = material_ ? std::make_shared<Material>(*material_)
                              : std::make_shared<Material>(ShaderKind::Unlit, "UI-Material");
        ownsMaterial_ = true;
        CanvasContent::Changed();
    }
    return material_.get();
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(*gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::Nearest(*transform());
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) {
        // Keeps the alpha as it stands now, so a colour-only fade that replaces a running alpha
        // fade stops it partway.
        to.a = tint_.a;
    }
    CanvasContent::Changed();
    // Finishing at once here also keeps Update from dividing by a zero duration.
    if (duration <= 0.0f) {
        tint_ = to;
        fade_.reset();
        return;
    }
    // Starts from the current tint: interrupting a 1 to 0 alpha fade at 0.5 continues from 0.5
    // without a jump.
    fade_ = Fade{tint_, to, duration, 0.0f, ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color to = tint_;
    to.a = alpha;
    CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
    if (!fade_) {
        return;
    }
    fade_->elapsed += fade_->unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
    const float t = fade_->elapsed / fade_->duration;
    tint_ = Color::Lerp(fade_->from, fade_->to, t);
    CanvasContent::Changed();
    if (t >= 1.0f) {
        fade_.reset();
    }
}

const UIMesh& Graphic::mesh() {
    const RectTransform* own = rectTransform();
    const Rect current = own ? own->rect() : Rect();
    if (dirty_ || current != meshRect_) {
        mesh_.Clear();
        meshRect_ = current;
        // Cleared before populating, so a SetVerticesDirty call made by an override causes another
        // rebuild on the next read.
        dirty_ = false;
        PopulateMesh(mesh_);
    }
    return mesh_;
}

void Graphic::PopulateMesh(UIMesh& mesh) {
    const Rect area = rectTransform()->rect();
    mesh.AddQuad(area.min(), area.max(), Rect(0.0f, 0.0f, 1.0f, 1.0f), Color32(color_));
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* own = rectTransform();
    if (!own) {
        return false;
    }
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, screenPoint, eventCamera);
    if (!local) {
        return false;
    }
    const Rect area = own->rect();
    // Edges count as inside on all four sides; the extra filter runs only for points that pass.
    const bool inside = local->x >= area.xMin() && local->x <= area.xMax() && local->y >= area.yMin() &&
                        local->y <= area.yMax();
    return inside && IsRaycastLocationValid(*local);
}

}  // namespace Engine
