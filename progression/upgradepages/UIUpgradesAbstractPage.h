/*
 * Provides the shared behaviour of upgrade pages as a template over the panel type and its key. A
 * concrete page calls the base Init first, then fills the strip through AddNewPanel, and supplies
 * the selected index, the panel lookup and the way to hide. Showing subscribes to currency
 * changes, slides the background in, centres the strip on the selection and scales the panels up,
 * then reports the page opened after a fixed delay. Hiding undoes the subscription and cancels
 * that report, but leaves the closing itself to the concrete page.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/extensions/CoreExtensions.h"
#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/input/GamepadControl.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/tween/RectTransformTweenCases.h"
#include "presentation/ui/UIController.h"
#include "presentation/ui/UIPage.h"
#include "progression/currency/CurrencyController.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/upgradepages/UIGeneralPowerIndicator.h"
#include "progression/upgradepages/UIUpgradeAbstractPanel.h"

namespace Lumaris::Ironpact {

// The common page of the upgrade screens: a horizontal strip of item panels (T, found by a key K) in a
// scroll view on a sliding background, with a back button and D-pad navigation between unlocked panels.
template <typename T, typename K>
class UIUpgradesAbstractPage : public UIPage {
    // The page calls IsUnlocked, OnPanelOpened, RectTransform and other members that T gets from
    // this base.
    static_assert(std::is_base_of_v<UIUpgradeAbstractPanel, T>);

public:
    static constexpr float SCROLL_SIDE_OFFSET = 50.0f;
    static constexpr float SCROLL_ELEMENT_WIDTH = 415.0f;
    static constexpr float BACKGROUND_HIDDEN_Y = -1500.0f;
    static constexpr float BACKGROUND_SLIDE_DURATION = 0.3f;
    static constexpr float PANEL_SCALE_DURATION = 0.3f;
    // The selected panel starts 0.1 seconds ahead of the rest, so it is done at 0.2 + 0.3 = 0.5
    // seconds and the others at 0.6.
    static constexpr float SELECTED_PANEL_SCALE_DELAY = 0.2f;
    static constexpr float PANEL_SCALE_DELAY = 0.3f;
    // Longer than the animations it waits for: the slide ends at 0.3 seconds and the last panels
    // at 0.6.
    static constexpr float PAGE_OPENED_DELAY = 0.9f;
    static constexpr float TABLET_EXTRA_HEIGHT = 60.0f;

    Engine::Ref<Engine::Button> backButton;
    Engine::RecordRef<Engine::ObjectTemplate> panelUIPrefab;
    Engine::Ref<Engine::Transform> panelsContainer;
    Engine::Ref<Engine::RectTransform> backgroundPanelRectTransform;
    Engine::Ref<Engine::RectTransform> closeButtonRectTransform;
    Engine::Ref<Engine::ScrollRect> scrollView;
    Engine::AnimationCurve panelScaleAnimationCurve;
    Engine::AnimationCurve selectedPanelScaleAnimationCurve;

    void Init() override {
        if (Engine::Button* back = backButton.Get()) {
            gamepadCloseButton = back->GetComponent<UIGamepadButton>();
            back->onClick.Add(this, &UIUpgradesAbstractPage::BackButton);
        }
        // Empties the list, so panels must be added after this call; a derived Init that added
        // them earlier would lose them from the strip.
        itemPanels.clear();
        Engine::RectTransform* background = backgroundPanelRectTransform.Get();
        if (background && UIController::IsTablet()) {
            // Added to the present size, not set, so a second Init on the same page would make it
            // 60 taller again.
            background->SetSizeDelta(background->sizeDelta() + Engine::Vector2(0.0f, TABLET_EXTRA_HEIGHT));
        }
    }

    void PlayShowAnimation() override {
        SubscribeToCurrencies();
        SlideBackground();
        ScrollToSelectedPanel();
        PopPanelsIn();
        UIGeneralPowerIndicator::Show();
        if (Engine::GameObject* dots = UIMainMenu::DotsBackground()) {
            dots->SetActive(true);
        }
        // Replaces a report left from an earlier show, so that showing twice in a row reports the
        // page opened once.
        pageOpenedCall.KillActive();
        // The callback holds a plain this, which is why both hiding and destruction kill the call.
        pageOpenedCall = Tween::DelayedCall(PAGE_OPENED_DELAY, [this] {
            EnableGamepadButtonTag();
            UIController::OnPageOpened(this);
        });
    }

    // The concrete pages add their own steps after these.
    void PlayHideAnimation() override {
        UnsubscribeFromCurrencies();
        // A page hidden before its show finished must not report itself opened afterwards.
        pageOpenedCall.KillActive();
        UIMainMenu::SetDontFadeRevealNextTime(true);
        UIGeneralPowerIndicator::Hide();
    }

    void OnDestroy() override {
        pageOpenedCall.KillActive();
        backgroundCase.KillActive();
        UnsubscribeFromCurrencies();
    }

    virtual void EnableGamepadButtonTag() = 0;
    virtual void HidePage(std::function<void()> onFinish) = 0;
    virtual T* GetPanel(K key) const = 0;
    // Must be a position in itemPanels, that is, in creation order. An index outside the strip
    // leaves the scroll position alone and gives no panel the selected timing.
    virtual int SelectedIndex() const = 0;

    void Update() override {
        // A page whose canvas is off must not react to the D-pad, or it would change the selection
        // while another page is in use.
        if (!canvas || !canvas->enabled()) {
            return;
        }
        const int selected = SelectedIndex();
        T* target = nullptr;
        // When both directions are pressed in the same frame, left wins.
        if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DLeft)) {
            target = UnlockedPanelAt(selected - 1);
        } else if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DRight)) {
            target = UnlockedPanelAt(selected + 1);
        }
        if (target) {
            target->Select();
            ScrollTo(*target);
        }
    }

    // Returns null when no template is set or the created object has no T, so callers have to
    // check. The order of calls fixes the index by which a panel is later selected.
    T* AddNewPanel() {
        const Engine::ObjectTemplate* original = panelUIPrefab.Get();
        if (!original) {
            return nullptr;
        }
        Engine::GameObject* created = Engine::Instantiate(*original, panelsContainer.Get());
        CoreExtensions::ResetLocal(created->transform());
        T* panel = created->GetComponent<T>();
        if (panel) {
            itemPanels.push_back(panel);
        }
        return panel;
    }

    void OnCurrencyAmountChanged(Currency& /*currency*/, int /*difference*/) {
        for (T* panel : Panels()) {
            panel->OnMoneyAmountChanged();
        }
    }

    void BackButton() {
        // The main menu is passed as the finish callback, so it is for HidePage to decide when it
        // opens.
        HidePage([] { UIController::ShowPage<UIMainMenu>(); });
        PlayButtonSound();
    }

    UIGamepadButton* GamepadCloseButton() const { return gamepadCloseButton.Get(); }
    // The live panels, in creation order.
    std::vector<T*> Panels() const {
        std::vector<T*> live;
        for (const Engine::Ref<T>& panel : itemPanels) {
            // Destroyed panels are left out, so a position in this result can differ from the one
            // in itemPanels. Code that compares with SelectedIndex must use itemPanels.
            if (panel) {
                live.push_back(panel.Get());
            }
        }
        return live;
    }

protected:
    Engine::Ref<UIGamepadButton> gamepadCloseButton;
    std::vector<Engine::Ref<T>> itemPanels;

private:
    void SubscribeToCurrencies() {
        // The flag prevents a second subscription when the page is shown again without being
        // hidden. If the controller is not ready yet, the flag stays false and the next show tries
        // again.
        if (!isSubscribedToCurrencies && CurrencyController::IsInitialized()) {
            CurrencyController::SubscribeGlobalCallback(this,
                                                        &UIUpgradesAbstractPage::OnCurrencyAmountChanged);
            isSubscribedToCurrencies = true;
        }
    }

    void UnsubscribeFromCurrencies() {
        if (isSubscribedToCurrencies && CurrencyController::IsInitialized()) {
            CurrencyController::UnsubscribeGlobalCallback(this,
                                                          &UIUpgradesAbstractPage::OnCurrencyAmountChanged);
        }
        // Cleared even when the controller is no longer initialized, so a later show can subscribe
        // anew.
        isSubscribedToCurrencies = false;
    }

    void SlideBackground() {
        Engine::RectTransform* background = backgroundPanelRectTransform.Get();
        if (!background) {
            return;
        }
        // Put below the screen first, so each show slides in from the same place wherever the last
        // one left the background.
        background->SetAnchoredPosition({0.0f, BACKGROUND_HIDDEN_Y});
        backgroundCase.KillActive();
        backgroundCase = RectTransformTweenCases::DOAnchoredPosition(background, Engine::Vector2(0.0f),
                                                                     BACKGROUND_SLIDE_DURATION, 0.0f, false,
                                                                     UpdateMethod::PerFrame)
                             .SetCustomEasing(Ease::GetCustomEasingFunction("BackOutLight"));
    }

    void ScrollToSelectedPanel() {
        const int selected = SelectedIndex();
        if (selected < 0 || selected >= static_cast<int>(itemPanels.size()) || !itemPanels[selected]) {
            return;
        }
        // The content moves left by the panel's x less one element and the side margin: a panel at
        // x 880 gives 880 - 415 - 50 = 415, so the content goes to -415.
        SetContentX(-(PanelX(*itemPanels[selected]) - SCROLL_ELEMENT_WIDTH - SCROLL_SIDE_OFFSET));
    }

    void ScrollTo(const T& target) {
        Engine::ScrollRect* scroll = scrollView.Get();
        Engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
        const float contentWidth = content ? content->rect().width : 0.0f;
        const float offset = PanelX(target) - SCROLL_ELEMENT_WIDTH - SCROLL_SIDE_OFFSET;
        // The offset is held between zero and the content's width: a panel at x 300 gives 300 -
        // 465 = -165, which becomes 0 and leaves the strip at its start.
        SetContentX(-std::min(std::max(offset, 0.0f), contentWidth));
    }

    void SetContentX(float x) {
        Engine::ScrollRect* scroll = scrollView.Get();
        Engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
        if (!content) {
            return;
        }
        content->SetAnchoredPosition({x, content->anchoredPosition().y});
        // Ends any leftover drag inertia, which would carry the strip away from the position just
        // set.
        scroll->StopMovement();
    }

    void PopPanelsIn() {
        const int selected = SelectedIndex();
        // Walks itemPanels with its gaps rather than Panels(), so that the index still matches
        // SelectedIndex after a panel has been destroyed.
        for (std::size_t index = 0; index < itemPanels.size(); ++index) {
            T* panel = itemPanels[index].Get();
            if (!panel) {
                continue;
            }
            const bool isSelected = static_cast<int>(index) == selected;
            // Shrunk to nothing now, because the tween only starts after its delay and the panel
            // would be seen at full size until then.
            panel->transform()->SetLocalScale(Engine::Vector3(0.0f));
            TransformTweenCases::DOScale(panel, 1.0f, PANEL_SCALE_DURATION,
                                         isSelected ? SELECTED_PANEL_SCALE_DELAY : PANEL_SCALE_DELAY)
                .SetCurveEasing(isSelected ? selectedPanelScaleAnimationCurve : panelScaleAnimationCurve);
            // Called at once, while the panel is still at zero scale, not when its animation ends.
            panel->OnPanelOpened();
        }
    }

    // Null for an index outside the strip or a locked panel: navigation stops there.
    T* UnlockedPanelAt(int index) const {
        if (index < 0 || index >= static_cast<int>(itemPanels.size())) {
            return nullptr;
        }
        // A reference to a destroyed panel yields null and stops navigation just as a locked panel
        // does.
        T* panel = itemPanels[index].Get();
        return panel && panel->IsUnlocked() ? panel : nullptr;
    }

    static float PanelX(const T& panel) {
        const Engine::RectTransform* rect = panel.RectTransform();
        // A panel without a rectangle counts as standing at x 0.
        return rect ? rect->anchoredPosition().x : 0.0f;
    }

    // Holds the delayed opened report between a show and its firing; hiding or destroying the page
    // cancels it.
    TweenCaseHandle pageOpenedCall;
    TweenCaseHandle backgroundCase;
    bool isSubscribedToCurrencies = false;
};

// Written by hand as a template, so one overload serves each combination of panel and key. It
// lists the public data members set from outside; runtime state such as itemPanels is left out.
template <typename T, typename K>
auto IronpactFields(::Engine::TypeTag<UIUpgradesAbstractPage<T, K>>) {
    using Page = UIUpgradesAbstractPage<T, K>;
    return ::Engine::FieldList(
        ::Engine::Field("backButton", &Page::backButton),
        ::Engine::Field("panelUIPrefab", &Page::panelUIPrefab),
        ::Engine::Field("panelsContainer", &Page::panelsContainer),
        ::Engine::Field("backgroundPanelRectTransform", &Page::backgroundPanelRectTransform),
        ::Engine::Field("closeButtonRectTransform", &Page::closeButtonRectTransform),
        ::Engine::Field("scrollView", &Page::scrollView),
        ::Engine::Field("panelScaleAnimationCurve", &Page::panelScaleAnimationCurve),
        ::Engine::Field("selectedPanelScaleAnimationCurve", &Page::selectedPanelScaleAnimationCurve));
}

}  // namespace Lumaris::Ironpact
