#pragma once

#include <memory>

#include "engine/reflect/EnumValues.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// A sprite in a rect: stretched (Simple), nine-sliced by the sprite's border (Sliced), or partly drawn
// (Filled) along an axis or round a corner, edge or centre. Without a sprite it is a plain coloured rect.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0,
    // Right 1, Top 2, Left 3.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> value);
    // Drawn instead of the sprite while set (selectables swap it for their states).
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> value);
    const std::shared_ptr<Sprite>& activeSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }

    Type type() const { return type_; }
    void SetType(Type value);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);
    // Raycasts pass through pixels of the sprite whose alpha is below this (0 tests nothing).
    float alphaHitTestMinimumThreshold = 0.0f;

    // Sprite pixels per rect unit: the sprite's own over the canvas's reference, times the multiplier.
    float pixelsPerUnit() const;
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void PopulateMesh(UIMesh& mesh) override;
    bool IsRaycastLocationValid(const Vector2& localPoint) const override;

private:
    template <typename T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            SetVerticesDirty();
        }
    }
    Rect DrawingRect(const Rect& area) const;
    void PopulateSliced(UIMesh& mesh, const Rect& area, const Rect& uv, const Color32& color) const;
    void PopulateFilled(UIMesh& mesh, const Rect& area, const Rect& uv, const Color32& color) const;
    void PopulateRadial(UIMesh& mesh, const Rect& area, const Rect& uv, const Color32& color) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    float pixelsPerUnitMultiplier_ = 1.0f;
};
IRONPACT_ENUM(Image::Type, Simple, Sliced, Filled)
IRONPACT_ENUM(Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

}  // namespace Engine
