#pragma once

#include <string>

#include "core/tween/TweenHandle.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UIPage.h"

namespace Lumaris::Ironpact {

// A plain page: a title, labels and buttons, shown and hidden with a short pause instead of an
// animation, so callers that wait for the page to open or close see the same order as with one.
class UISimplePage : public UIPage {
public:
    static constexpr float TRANSITION_DURATION = 0.2f;

    Engine::Ref<Engine::Text> titleText;

    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnDisable() override;

protected:
    static void SetLabel(const Engine::Ref<Engine::Text>& label, std::string value);
    // Adds the click handler once; a page may be initialised again in a new scene.
    static void OnClick(const Engine::Ref<Engine::Button>& button, std::function<void()> handler);

private:
    TweenCaseHandle transitionCall;
};

}  // namespace Lumaris::Ironpact
