/*
 * Describes the stored fields of the UI components and registers the component types under the
 * names data files use. Plain members are bound directly, while values that need a reaction to
 * change go through an Accessor with a getter and a setter, so a loaded value takes the same path
 * as one set from code. The graphics put the field list of Graphic in front of their own.
 * RegisterUIComponents has to run before anything looks these components up by name.
 */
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
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

// Entries given as bare members name no setter, so nothing in these lists reacts to a write; a
// value that needs a reaction belongs in an Accessor.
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
    // tuple_cat joins both lists into one flat tuple, with color, raycastTarget and material ahead
    // of the image's own entries. The key "texture" is bound to the renderTexture pair, so the
    // name in the file and the name in the code differ here.
    return std::tuple_cat(
        FieldsOf<Graphic>(),
        FieldList(Accessor("texture", &RawImage::renderTexture, &RawImage::SetRenderTexture),
                  Accessor("uvRect", &RawImage::uvRect, &RawImage::SetUVRect)));
}

// Keys are spelled out apart from the methods, as with "imageType" for type() and SetType. A
// method can be renamed without touching data files, but a changed key no longer matches the files
// that use the old one.
inline auto IronpactFields(TypeTag<Image>) {
    // The base entries are joined in explicitly, so a field added to the Graphic list reaches
    // Image, RawImage and Text without further edits here.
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

// The fonts are not among the entries, so a label filled from data keeps the two its constructor
// fetched until SetFont is called. Each entry sets one value, which is why best fit is described
// through three single setters and not through SetBestFit, which takes all three at once.
// "richText" and the bestFit keys are bound to methods with other names.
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

// Alpha goes through its setter, while the three flags are plain members written directly.
IRONPACT_REFLECT_FIELDS(CanvasGroup, Accessor("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha),
                        Field("interactable", &CanvasGroup::interactable),
                        Field("blocksRaycasts", &CanvasGroup::blocksRaycasts),
                        Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups))

IRONPACT_REFLECT_FIELDS(Button,
                        Accessor<Ref<Graphic>>("targetGraphic", &Selectable::targetGraphic,
                                               &Selectable::SetTargetGraphic),
                        Accessor("interactable", &Selectable::interactable, &Selectable::SetInteractable),
                        Field("transition", &Selectable::transition), Field("colors", &Selectable::colors),
                        Field("spriteState", &Selectable::spriteState))

void RegisterUIComponents() {
    // The template argument picks the type and the string is the name files refer to, so changing
    // a string breaks files that use it. A new component needs a line here as well as its field
    // description above; RectMask2D shows that the description may be empty. Graphic, ColorBlock
    // and SpriteState are described above but get no component name here.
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
    // Button's entries point at members of Selectable, yet only Button itself is given a name.
    ComponentRegistry::Register<Button>("Button");
}

}  // namespace Engine
