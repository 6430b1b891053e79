#pragma once

#include <array>
#include <memory>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIMesh.h"

namespace Lumaris {

// A nine-sliced sprite that fills in one direction (progress and health bars). The fill cuts the 3 x 3
// grid cell by cell, so the borders keep their shape; with preserveBorder the grid is laid over the
// filled span only, so both end caps stay whole while the bar grows.
class SlicedFilledImage : public Engine::Graphic, public Engine::ILayoutElement {
public:
    enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

    const std::shared_ptr<Engine::Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> value) { Change(m_Sprite, value); }
    const std::shared_ptr<Engine::Sprite>& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) { Change(m_OverrideSprite, value); }
    const std::shared_ptr<Engine::Sprite>& activeSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection value) { Change(m_FillDirection, value); }
    float fillAmount() const { return m_FillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value) { Change(m_FillCenter, value); }
    bool preserveBorder() const { return m_PreserveBorder; }
    void SetPreserveBorder(bool value) { Change(m_PreserveBorder, value); }
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // Touches pass through sprite pixels whose alpha is below this (0 tests nothing).
    float alphaHitTestMinimumThreshold = 0.0f;

    // Sprite pixels per rect unit: the sprite's own over the canvas's reference, times the multiplier.
    float pixelsPerUnit() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void PopulateMesh(Engine::UIMesh& mesh) override;
    bool IsRaycastLocationValid(const Engine::Vector2& localPoint) const override;

private:
    template <typename T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            SetVerticesDirty();
        }
    }

    // The grid lines along x and y (outer, inner, inner, outer) and their texture coordinates.
    void LayOutGrid(const Engine::Rect& area, const Engine::Vector4& border, const Engine::Rect& uv,
                    const Engine::Vector4& uvBorder);
    void LayOutPreservedSpan(int axis, const Engine::Vector4& border);
    // The cell's start and end as fractions of the whole length along the fill axis, from the start edge.
    void CellSpan(int column, int row, float lengthStart, float inverseLength, float& start,
                  float& end) const;
    void AddFilledQuad(Engine::UIMesh& mesh, Engine::Vector2 min, Engine::Vector2 max, Engine::Vector2 uvMin,
                       Engine::Vector2 uvMax, float fill, const Engine::Color32& color) const;
    int FillAxis() const;

    std::shared_ptr<Engine::Sprite> m_Sprite;
    std::shared_ptr<Engine::Sprite> m_OverrideSprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    bool m_PreserveBorder = false;
    float m_PixelsPerUnitMultiplier = 1.0f;

    std::array<Engine::Vector2, 4> slicedVertices{};
    std::array<Engine::Vector2, 4> slicedUVs{};
};

IRONPACT_ENUM(SlicedFilledImage::FillDirection, Right, Left, Up, Down)
// Bars are authored in templates: their colour, sprite, direction and starting fill.
IRONPACT_REFLECT_FIELDS(SlicedFilledImage,
                        Engine::Accessor("color", &Engine::Graphic::color, &Engine::Graphic::SetColor),
                        Engine::Field("raycastTarget", &Engine::Graphic::raycastTarget),
                        Engine::Accessor("sprite", &SlicedFilledImage::sprite, &SlicedFilledImage::SetSprite),
                        Engine::Accessor("fillDirection", &SlicedFilledImage::fillDirection,
                                         &SlicedFilledImage::SetFillDirection),
                        Engine::Accessor("fillAmount", &SlicedFilledImage::fillAmount,
                                         &SlicedFilledImage::SetFillAmount))

}  // namespace Lumaris
