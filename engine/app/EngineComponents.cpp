#include "engine/app/EngineComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundComponents.h"
#include "engine/render/Light.h"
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

IRONPACT_REFLECT(Camera, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, clearFlags,
                 backgroundColor, depth, cullingMask, targetTexture)
// The light kind stays out of files: "type" names the component there.
IRONPACT_REFLECT(Light, color, intensity)
IRONPACT_REFLECT(Canvas, renderMode, worldCamera, planeDistance, sortingOrder, overrideSorting, scaleFactor)
IRONPACT_REFLECT(CanvasScaler, uiScaleMode, scaleFactor, referenceResolution, screenMatchMode,
                 matchWidthOrHeight)
IRONPACT_REFLECT(GraphicRaycaster, ignoreReversedGraphics)
IRONPACT_REFLECT(EventSystem, pixelDragThreshold, multiClickTime)
IRONPACT_REFLECT(RectMask2D)
IRONPACT_REFLECT(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                 colorMultiplier, fadeDuration)
IRONPACT_REFLECT(SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)

namespace {

struct RectTransformValues {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{100.0f};
    Vector2 anchoredPosition{0.0f};

    void From(const RectTransform& rect) {
        anchorMin = rect.anchorMin();
        anchorMax = rect.anchorMax();
        pivot = rect.pivot();
        sizeDelta = rect.sizeDelta();
        anchoredPosition = rect.anchoredPosition();
    }
    void To(RectTransform& rect) const {
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchoredPosition);
    }
};
IRONPACT_REFLECT(RectTransformValues, anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition)

// What every graphic has: its colour and whether the pointer finds it.
struct GraphicValues {
    Color color = Color::white;
    bool raycastTarget = true;

    void From(const Graphic& graphic) {
        color = graphic.color();
        raycastTarget = graphic.raycastTarget;
    }
    void To(Graphic& graphic) const {
        graphic.SetColor(color);
        graphic.raycastTarget = raycastTarget;
    }
};
IRONPACT_REFLECT(GraphicValues, color, raycastTarget)

struct ImageValues : GraphicValues {
    std::shared_ptr<Sprite> sprite;
    Image::Type imageType = Image::Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    Image::FillMethod fillMethod = Image::FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;

    void From(const Image& image) {
        GraphicValues::From(image);
        sprite = image.sprite();
        imageType = image.type();
        preserveAspect = image.preserveAspect();
        fillCenter = image.fillCenter();
        fillMethod = image.fillMethod();
        fillOrigin = image.fillOrigin();
        fillClockwise = image.fillClockwise();
        fillAmount = image.fillAmount();
    }
    void To(Image& image) const {
        GraphicValues::To(image);
        image.SetSprite(sprite);
        image.SetType(imageType);
        image.SetPreserveAspect(preserveAspect);
        image.SetFillCenter(fillCenter);
        image.SetFillMethod(fillMethod);
        image.SetFillOrigin(fillOrigin);
        image.SetFillClockwise(fillClockwise);
        image.SetFillAmount(fillAmount);
    }
};
IRONPACT_REFLECT_DERIVED(ImageValues, GraphicValues, sprite, imageType, preserveAspect, fillCenter,
                         fillMethod, fillOrigin, fillClockwise, fillAmount)

struct RawImageValues : GraphicValues {
    std::shared_ptr<RenderTexture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void From(const RawImage& image) {
        GraphicValues::From(image);
        texture = image.texture() && image.texture()->isRenderTarget()
                      ? std::static_pointer_cast<RenderTexture>(image.texture())
                      : nullptr;
        uvRect = image.uvRect();
    }
    void To(RawImage& image) const {
        GraphicValues::To(image);
        image.SetTexture(texture);
        image.SetUVRect(uvRect);
    }
};
IRONPACT_REFLECT_DERIVED(RawImageValues, GraphicValues, texture, uvRect)

struct TextValues : GraphicValues {
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    void From(const Text& label) {
        GraphicValues::From(label);
        text = label.text();
        fontSize = label.fontSize();
        fontStyle = label.fontStyle();
        alignment = label.alignment();
        horizontalOverflow = label.horizontalOverflow();
        verticalOverflow = label.verticalOverflow();
        lineSpacing = label.lineSpacing();
        richText = label.supportRichText();
        bestFit = label.resizeTextForBestFit();
    }
    void To(Text& label) const {
        GraphicValues::To(label);
        label.SetText(text);
        label.SetFontSize(fontSize);
        label.SetFontStyle(fontStyle);
        label.SetAlignment(alignment);
        label.SetHorizontalOverflow(horizontalOverflow);
        label.SetVerticalOverflow(verticalOverflow);
        label.SetLineSpacing(lineSpacing);
        label.SetSupportRichText(richText);
        label.SetBestFit(bestFit, bestFitMinSize, bestFitMaxSize);
    }
};
IRONPACT_REFLECT_DERIVED(TextValues, GraphicValues, text, fontSize, fontStyle, alignment, horizontalOverflow,
                         verticalOverflow, lineSpacing, richText, bestFit, bestFitMinSize, bestFitMaxSize)

struct CanvasGroupValues {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void From(const CanvasGroup& group) {
        alpha = group.alpha();
        interactable = group.interactable;
        blocksRaycasts = group.blocksRaycasts;
        ignoreParentGroups = group.ignoreParentGroups;
    }
    void To(CanvasGroup& group) const {
        group.SetAlpha(alpha);
        group.interactable = interactable;
        group.blocksRaycasts = blocksRaycasts;
        group.ignoreParentGroups = ignoreParentGroups;
    }
};
IRONPACT_REFLECT(CanvasGroupValues, alpha, interactable, blocksRaycasts, ignoreParentGroups)

struct ButtonValues {
    Ref<Graphic> targetGraphic;
    bool interactable = true;
    Selectable::Transition transition = Selectable::Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;

    void From(const Button& button) {
        targetGraphic = button.targetGraphic();
        interactable = button.interactable();
        transition = button.transition;
        colors = button.colors;
        spriteState = button.spriteState;
    }
    void To(Button& button) const {
        button.SetTargetGraphic(targetGraphic.Get());
        button.SetInteractable(interactable);
        button.transition = transition;
        button.colors = colors;
        button.spriteState = spriteState;
    }
};
IRONPACT_REFLECT(ButtonValues, targetGraphic, interactable, transition, colors, spriteState)

}  // namespace

void RegisterEngineComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<RectTransform, RectTransformValues>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<CanvasGroup, CanvasGroupValues>("CanvasGroup");
    ComponentRegistry::Register<Image, ImageValues>("Image");
    ComponentRegistry::Register<RawImage, RawImageValues>("RawImage");
    ComponentRegistry::Register<Text, TextValues>("Text");
    ComponentRegistry::Register<Button, ButtonValues>("Button");
    RegisterGroundComponents();
}

}  // namespace Engine
