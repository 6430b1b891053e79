/*
 * Fills the strip from the character database, opens and closes the page, and plays a queue of
 * reveal steps. On a show the old queue is emptied, the base page opens the panels, and whatever
 * has been queued by then is run by a coroutine that scrolls to a panel, fires its callback and
 * waits. The queue and the control block are static, so they are shared by all instances and
 * outlive a page; the normal end, a reset and the page's destruction each have to lift the block.
 */
#include "progression/upgradepages/UICharactersPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/pool/PoolManager.h"
#include "core/tween/Ease.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/characters/CharactersController.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/tween/RectTransformTweenCases.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {

void UICharactersPanel::Init() {
    CharactersPageBase::Init();
    charactersDatabase = CharactersController::GetDatabase();
    if (const Engine::ObjectTemplate* star = stageStarPrefab.Get()) {
        stageStarPool = std::make_unique<Pool>(star, star->name());
    }
    if (!charactersDatabase) {
        return;
    }
    // Taken by reference, because the address handed to the panel must be that of the element and
    // not of a loop-local copy.
    for (Character& character : charactersDatabase->Characters()) {
        if (CharacterPanelUI* panel = AddNewPanel()) {
            panel->Initialise(&character, this);
        }
    }
}

void UICharactersPanel::OnDestroy() {
    CharactersPageBase::OnDestroy();
    // The block is shared by every page of the run: a reveal cut short must not leave it on.
    if (isAnimationPlaying) {
        isControlBlocked = false;
    }
    hideCase.KillActive();
    if (stageStarPool) {
        // The pool manager is given the raw pointer, so this must run before the reset frees the
        // pool.
        PoolManager::DestroyPool(stageStarPool.get());
        stageStarPool.reset();
    }
}

int UICharactersPanel::SelectedIndex() const {
    const Character* selected = CharactersController::SelectedCharacter();
    // With no character selected the first panel counts as the selected one.
    return selected ? CharactersController::GetCharacterIndex(selected->Type()) : 0;
}

CharacterPanelUI* UICharactersPanel::GetPanel(CharacterType type) const {
    for (CharacterPanelUI* panel : Panels()) {
        if (panel->GetCharacter() && panel->GetCharacter()->Type() == type) {
            return panel;
        }
    }
    return nullptr;
}

Engine::GameObject* UICharactersPanel::GetStageStarObject() {
    return stageStarPool ? stageStarPool->GetPooledObject() : nullptr;
}

bool UICharactersPanel::IsAnyActionAvailable() const {
    for (CharacterPanelUI* panel : Panels()) {
        if (panel->IsNewCharacterOpened() || panel->IsNextUpgradeCanBePurchased()) {
            return true;
        }
    }
    return false;
}

void UICharactersPanel::EnableGamepadButtonTag() {
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Characters);
}

void UICharactersPanel::HidePage(std::function<void()> onFinish) {
    UIController::HidePage(this, std::move(onFinish));
}

void UICharactersPanel::AddAnimations(std::vector<CharacterDynamicAnimation> animations, bool isPrioritize) {
    // A prioritized batch goes in front but keeps its own order: adding C, D to a queue of A, B
    // gives C, D, A, B.
    auto position = isPrioritize ? characterDynamicAnimations.begin() : characterDynamicAnimations.end();
    characterDynamicAnimations.insert(position, std::make_move_iterator(animations.begin()),
                                      std::make_move_iterator(animations.end()));
}

void UICharactersPanel::PlayShowAnimation() {
    // The reset must come before the base show, which calls OnPanelOpened on the panels: entries
    // queued during that call would be lost if the queue were cleared later.
    ResetAnimations();
    CharactersPageBase::PlayShowAnimation();
    StartAnimations();
}

void UICharactersPanel::PlayHideAnimation() {
    CharactersPageBase::PlayHideAnimation();
    Engine::RectTransform* background = backgroundPanelRectTransform.Get();
    hideCase.KillActive();
    // Without a background there is no slide whose end could report the page closed, so it is
    // reported at once.
    if (!background) {
        UIController::OnPageClosed(this);
        return;
    }
    hideCase =
        RectTransformTweenCases::DOAnchoredPosition(background, Engine::Vector2(0.0f, BACKGROUND_HIDDEN_Y),
                                                    HIDE_DURATION, 0.0f, false, UpdateMethod::PerFrame)
            .SetEasing(Ease::Type::CubicIn)
            .OnComplete([this] { UIController::OnPageClosed(this); });
}

void UICharactersPanel::ResetAnimations() {
    // A reveal stopped before its end would otherwise leave clicks and scrolling blocked for good.
    if (isAnimationPlaying) {
        isControlBlocked = false;
        SetScrollEnabled(true);
    }
    StopCoroutine(animationRoutine);
    isAnimationPlaying = false;
    characterDynamicAnimations = {};
}

void UICharactersPanel::StartAnimations() {
    // A running reveal checks the queue's size on each step and picks up late entries itself. An
    // empty queue returns before anything is blocked.
    if (isAnimationPlaying || characterDynamicAnimations.empty()) {
        return;
    }
    isAnimationPlaying = true;
    isControlBlocked = true;
    SetScrollEnabled(false);
    animationRoutine = StartCoroutine(RevealRoutine());
}

Engine::Routine UICharactersPanel::RevealRoutine() {
    co_await Engine::WaitForSeconds{REVEAL_START_DELAY};
    // Entries are read by index: a started callback may add more.
    for (std::size_t index = 0; index < characterDynamicAnimations.size(); ++index) {
        // The reference is copied out because the queue may grow, and move its elements, while the
        // scroll is awaited. An entry whose panel is gone skips the scroll but still fires its
        // callback and waits its delay.
        const Engine::Ref<CharacterPanelUI> panel = characterDynamicAnimations[index].CharacterPanel;
        if (panel) {
            co_await ScrollToPanel(panel);
        }
        characterDynamicAnimations[index].OnAnimationStarted.Invoke();
        co_await Engine::WaitForSeconds{characterDynamicAnimations[index].Delay};
    }
    co_await Engine::NextFrame{};
    isAnimationPlaying = false;
    isControlBlocked = false;
    SetScrollEnabled(true);
}

Engine::Routine UICharactersPanel::ScrollToPanel(Engine::Ref<CharacterPanelUI> panel) {
    Engine::ScrollRect* scroll = scrollView.Get();
    Engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    const Engine::RectTransform* rect = panel ? panel->RectTransform() : nullptr;
    if (!content || !rect) {
        co_return;
    }
    const float offset = rect->anchoredPosition().x - SCROLL_ELEMENT_WIDTH - SCROLL_SIDE_OFFSET;
    const Engine::Vector2 start = content->anchoredPosition();
    // The content moves against the panel's x, so the sum is the distance left: for a panel at x
    // 1465 the offset is 1465 - 415 - 50 = 1000, and with the content at -950 only 50 remain,
    // which is within 80 and needs no scroll.
    const float distance = std::abs(offset + start.x);
    if (distance <= NO_SCROLL_DISTANCE) {
        co_return;
    }
    const Engine::Vector2 target(-offset, 0.0f);
    // The speed is constant, so 1000 units take 1000 / 2500 = 0.4 seconds. The check above also
    // keeps this duration above zero, which the division in the loop relies on.
    const float duration = distance / SCROLL_SPEED;
    float progress = 0.0f;
    while (true) {
        progress += Engine::Time::deltaTime / duration;
        if (progress >= 1.0f) {
            co_return;
        }
        const float eased = std::clamp(Ease::Interpolate(progress, Ease::Type::CubicOut), 0.0f, 1.0f);
        // Looked up again on each frame, since the scroll view or its content may have been
        // destroyed while the routine was suspended.
        if (Engine::RectTransform* live = scrollView ? scrollView->content.Get() : nullptr) {
            live->SetAnchoredPosition(start + (target - start) * eased);
        }
        co_await Engine::NextFrame{};
    }
}

void UICharactersPanel::SetScrollEnabled(bool enabled) const {
    if (Engine::ScrollRect* scroll = scrollView.Get()) {
        scroll->SetEnabled(enabled);
    }
}

}  // namespace Lumaris::Ironpact
