#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture2D;

// Something a canvas draws: a mesh in its rect, tinted by its colour. The mesh is rebuilt when the
// graphic is marked dirty or its rect changed size. Graphics with raycastTarget catch pointer events.
// What was drawn last stays readable (drawnColor, drawn), also under the null renderer.
class Graphic : public Behaviour {
public:
    ~Graphic() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& value);
    // Sets only the alpha of the colour.
    void SetAlpha(float alpha);
    bool raycastTarget = true;
    // False keeps the graphic out of rect masks' clipping.
    bool maskable = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // An optional material whose shader draws the graphic (ShaderKind::DotsPattern, Grayscale; other
    // kinds draw it plain). material() first gives the graphic its own copy, so changing the copy leaves
    // every other user of the shared material as it was.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    Material* material();

    // A multiplier over the colour that selectables fade for their transitions.
    const Color& tint() const { return tint_; }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Rebuilds the mesh before the next draw.
    void SetVerticesDirty();
    // The mesh in local space, rebuilt first when needed.
    const UIMesh& mesh();

    // True when the screen point falls inside the rect (and any filter of the graphic agrees).
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // Left by the canvas's last pass: whether it drew this graphic, its order among the layer's graphics,
    // the final colour (tint and group alpha applied) and the clip rect in screen pixels.
    bool drawn() const { return drawn_; }
    int depth() const { return depth_; }
    Color drawnColor() const { return drawnColor_; }
    const std::optional<Rect>& clipRect() const { return clipRect_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Graphic() = default;
    // Fills the mesh for the current rect and values. The default is one quad over the rect.
    virtual void PopulateMesh(UIMesh& mesh);
    // Extra test for raycasts once the point is inside the rect (alpha tests, custom shapes).
    virtual bool IsRaycastLocationValid(const Vector2& /*localPoint*/) const { return true; }

private:
    friend class CanvasRenderPass;
    struct Fade {
        Color from;
        Color to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool unscaled = true;
    };

    Color color_ = Color::white;
    Color tint_ = Color::white;
    std::optional<Fade> fade_;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    UIMesh mesh_;
    Rect meshRect_;
    bool dirty_ = true;
    bool drawn_ = false;
    int depth_ = -1;
    Color drawnColor_ = Color::white;
    float inheritedAlpha_ = 1.0f;
    Matrix4x4 drawMatrix_{1.0f};
    std::optional<Rect> clipRect_;
};

}  // namespace Engine
