#include "engine/ui/UIComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/MathJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecordJson.h"
#include "engine/render/RenderTextureJson.h"
#include "engine/render/SpriteJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

IRONPACT_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
IRONPACT_ENUM(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
IRONPACT_ENUM(GridLayoutGroup::Axis, Horizontal, Vertical)
IRONPACT_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
IRONPACT_ENUM(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)
IRONPACT_ENUM(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)

IRONPACT_REFLECT(Canvas, renderMode, worldCamera, planeDistance, sortingOrder, overrideSorting, scaleFactor)
IRONPACT_REFLECT(CanvasScaler, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode,
                 matchWidthOrHeight)
IRONPACT_REFLECT(GraphicRaycaster, ignoreReversedGraphics)
IRONPACT_REFLECT(EventSystem, pixelDragThreshold, multiClickTime)
IRONPACT_REFLECT(RectMask2D)
IRONPACT_REFLECT(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                 colorMultiplier, fadeDuration)
IRONPACT_REFLECT(SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)

IRONPACT_REFLECT_FIELDS(RectTransform,
                        Accessor("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin),
                        Accessor("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax),
                        Accessor("pivot", &RectTransform::pivot, &RectTransform::SetPivot),
                        Accessor("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta),
                        Accessor("anchoredPosition", &RectTransform::anchoredPosition,
                                 &RectTransform::SetAnchoredPosition))

// What every graphic has: its colour, whether the pointer finds it and an optional material record.
IRONPACT_REFLECT_FIELDS(Graphic, Accessor("color", &Graphic::color, &Graphic::SetColor),
                        Field("raycastTarget", &Graphic::raycastTarget),
                        Accessor("material", &Graphic::sharedMaterial, &Graphic::SetMaterial))

inline auto IronpactFields(TypeTag<RawImage>) {
    return std::tuple_cat(
        FieldsOf<Graphic>(),
        FieldList(Accessor("texture", &RawImage::renderTexture, &RawImage::SetRenderTexture),
                  Accessor("uvRect", &RawImage::uvRect, &RawImage::SetUVRect)));
}

inline auto IronpactFields(TypeTag<Image>) {
    return std::tuple_cat(
        FieldsOf<Graphic>(),
        FieldList(Accessor("sprite", &Image::sprite, &Image::SetSprite),
                  Accessor("imageType", &Image::type, &Image::SetType),
                  Accessor("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect),
                  Accessor("fillCenter", &Image::fillCenter, &Image::SetFillCenter),
                  Accessor("fillMethod", &Image::fillMethod, &Image::SetFillMethod),
                  Accessor("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin),
                  Accessor("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise),
                  Accessor("fillAmount", &Image::fillAmount, &Image::SetFillAmount)));
}

inline auto IronpactFields(TypeTag<Text>) {
    return std::tuple_cat(
        FieldsOf<Graphic>(),
        FieldList(Accessor("text", &Text::text, &Text::SetText),
                  Accessor("fontSize", &Text::fontSize, &Text::SetFontSize),
                  Accessor("fontStyle", &Text::fontStyle, &Text::SetFontStyle),
                  Accessor("alignment", &Text::alignment, &Text::SetAlignment),
                  Accessor("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow),
                  Accessor("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow),
                  Accessor("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing),
                  Accessor("richText", &Text::supportRichText, &Text::SetSupportRichText),
                  Accessor("bestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit),
                  Accessor("bestFitMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize),
                  Accessor("bestFitMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize)));
}

IRONPACT_REFLECT_FIELDS(CanvasGroup, Accessor("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha),
                        Field("interactable", &CanvasGroup::interactable),
                        Field("blocksRaycasts", &CanvasGroup::blocksRaycasts),
                        Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups))

IRONPACT_REFLECT_FIELDS(Selectable,
                        Accessor<Ref<Graphic>>("targetGraphic", &Selectable::targetGraphic,
                                               &Selectable::SetTargetGraphic),
                        Accessor("interactable", &Selectable::interactable, &Selectable::SetInteractable),
                        Field("transition", &Selectable::transition), Field("colors", &Selectable::colors),
                        Field("spriteState", &Selectable::spriteState))

inline auto IronpactFields(TypeTag<Button>) {
    return FieldsOf<Selectable>();
}

// File values set the slider without raising its change event; the range comes before the value it clamps.
inline auto IronpactFields(TypeTag<Slider>) {
    return std::tuple_cat(
        FieldsOf<Selectable>(),
        FieldList(Field("fillRect", &Slider::fillRect), Field("handleRect", &Slider::handleRect),
                  Accessor("direction", &Slider::direction, &Slider::SetDirection),
                  Accessor("minValue", &Slider::minValue, &Slider::SetMinValue),
                  Accessor("maxValue", &Slider::maxValue, &Slider::SetMaxValue),
                  Accessor("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers),
                  Accessor("value", &Slider::value, &Slider::SetValueWithoutNotify)));
}

IRONPACT_REFLECT(RectOffset, left, right, top, bottom)
IRONPACT_REFLECT(LayoutGroup, padding, childAlignment)
IRONPACT_REFLECT_DERIVED(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childForceExpandWidth,
                         childForceExpandHeight, childControlWidth, childControlHeight, reverseArrangement)
inline auto IronpactFields(TypeTag<HorizontalLayoutGroup>) {
    return FieldsOf<HorizontalOrVerticalLayoutGroup>();
}
inline auto IronpactFields(TypeTag<VerticalLayoutGroup>) {
    return FieldsOf<HorizontalOrVerticalLayoutGroup>();
}
IRONPACT_REFLECT_DERIVED(GridLayoutGroup, LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint,
                         constraintCount)
IRONPACT_REFLECT(ContentSizeFitter, horizontalFit, verticalFit)
IRONPACT_REFLECT_FIELDS(
    LayoutElement, Field("ignoreLayout", &LayoutElement::ignoreLayout),
    Accessor("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth),
    Accessor("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth),
    Accessor("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth),
    Accessor("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight),
    Accessor("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight),
    Accessor("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight),
    Accessor("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority))
IRONPACT_REFLECT(ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                 decelerationRate, scrollSensitivity)
// Its callbacks are added in code; a file only puts it on the object.
IRONPACT_REFLECT(EventTrigger)

void RegisterUIComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
}

}  // namespace Engine
