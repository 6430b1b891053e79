/*
 * Declares the character page on top of the generic upgrade page, adding a pool of stage stars and
 * a queue of reveal animations. Callers queue entries with AddAnimations; showing the page starts
 * them, and IsControlBlocked tells other code when input has to wait.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Routine.h"
#include "gameplay/characters/CharacterType.h"
#include "gameplay/characters/CharactersDatabase.h"
#include "progression/upgradepages/CharacterDynamicAnimation.h"
#include "progression/upgradepages/CharacterPanelUI.h"
#include "progression/upgradepages/UIUpgradesAbstractPage.h"

namespace Lumaris::Ironpact {

using CharactersPageBase = UIUpgradesAbstractPage<CharacterPanelUI, CharacterType>;

// The character page: every character of the database in one strip. Characters unlocked since the page
// was last shown are revealed one after another (the selected one first); clicks and scrolling wait
// until the reveal has ended.
class UICharactersPanel : public CharactersPageBase {
public:
    static constexpr float REVEAL_START_DELAY = 0.4f;
    // A panel closer than this to its scroll target is revealed where it stands.
    static constexpr float NO_SCROLL_DISTANCE = 80.0f;
    static constexpr float SCROLL_SPEED = 2500.0f;
    static constexpr float HIDE_DURATION = 0.3f;

    Engine::RecordRef<Engine::ObjectTemplate> stageStarPrefab;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnDestroy() override;

    void EnableGamepadButtonTag() override;
    void HidePage(std::function<void()> onFinish) override;
    CharacterPanelUI* GetPanel(CharacterType type) const override;
    int SelectedIndex() const override;

    // Null when no star prefab is set, as the pool is then not created.
    Engine::GameObject* GetStageStarObject();
    bool IsAnyActionAvailable() const;
    void AddAnimations(std::vector<CharacterDynamicAnimation> animations, bool isPrioritize);

    bool IsAnimationPlaying() const { return isAnimationPlaying; }
    static bool IsControlBlocked() { return isControlBlocked; }
    // Gives read access to the shared queue; entries stay in it after they have played, until the
    // next show clears it.
    static const std::vector<CharacterDynamicAnimation>& CharacterDynamicAnimations() {
        return characterDynamicAnimations;
    }

private:
    void ResetAnimations();
    void StartAnimations();
    Engine::Routine RevealRoutine();
    Engine::Routine ScrollToPanel(Engine::Ref<CharacterPanelUI> panel);
    void SetScrollEnabled(bool enabled) const;

    CharactersDatabase* charactersDatabase = nullptr;
    std::unique_ptr<Pool> stageStarPool;
    // Belongs to this page, unlike the static block below: it records that this instance set the
    // block and so has to lift it.
    bool isAnimationPlaying = false;
    Engine::RoutineHandle animationRoutine;
    TweenCaseHandle hideCase;

    static inline bool isControlBlocked = false;
    static inline std::vector<CharacterDynamicAnimation> characterDynamicAnimations;
};
IRONPACT_REFLECT_DERIVED(UICharactersPanel, CharactersPageBase, stageStarPrefab)

}  // namespace Lumaris::Ironpact
