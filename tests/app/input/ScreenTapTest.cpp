/*
 * Checks which of several same-named buttons ScreenTap::FindShown returns when some of them can't
 * be seen. Page builds a canvas with a Content child and the button under it, and TwoPages puts
 * two of these in the scene, so the name alone doesn't settle the answer. The first test hides the
 * first page in a different way per case and expects the search to move on to the second; the
 * other leaves no visible button and expects null.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScreenTap.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris::Ironpact {
namespace {

// Two pages with a button of the same name, as the result pages have; the first one in the scene is
// hidden the way a page hides, and only the second one can be seen.
struct Pages {
    Engine::RectTransform* first;
    Engine::RectTransform* firstButton;
    Engine::RectTransform* secondButton;
};

Engine::RectTransform* Page(const char* name, Engine::RectTransform** button) {
    Engine::RectTransform* page = Engine::RectTransform::Create(name);
    page->gameObject()->AddComponent<Engine::Canvas>();
    Engine::RectTransform* content = Engine::RectTransform::Create("Content", page);
    *button = Engine::RectTransform::Create("Tap To Continue", content);
    return page;
}

Pages TwoPages() {
    Pages pages{};
    pages.first = Page("Complete Page", &pages.firstButton);
    Engine::RectTransform* second = nullptr;
    Page("Game Over Page", &second);
    pages.secondButton = second;
    return pages;
}

TEST(ScreenTapTest, FindsTheFirstButtonSoNamedThatIsShown) {
    struct Case {
        const char* what;
        void (*hideFirst)(Pages&);
        bool findsFirst;
    };
    const Case cases[] = {
        {"both shown: the first in the scene", [](Pages&) {}, true},
        {"its page's canvas off",
         [](Pages& p) { p.first->gameObject()->GetComponent<Engine::Canvas>()->SetEnabled(false); }, false},
        {"its page inactive", [](Pages& p) { p.first->gameObject()->SetActive(false); }, false},
        {"the button itself inactive", [](Pages& p) { p.firstButton->gameObject()->SetActive(false); },
         false},
        {"a nested canvas under the page's switched-off one",
         [](Pages& p) {
             // Content, the button's parent, gets a canvas that stays enabled. The button still
             // counts as hidden, so asking only the nearest canvas would give the wrong answer.
             p.firstButton->transform()->parent()->gameObject()->AddComponent<Engine::Canvas>();
             p.first->gameObject()->GetComponent<Engine::Canvas>()->SetEnabled(false);
         },
         false},
    };
    for (const Case& c : cases) {
        // World and pages are built anew for each case, so what one case switches off can't decide
        // the next.
        const Engine::TestWorld world;
        Pages pages = TwoPages();
        c.hideFirst(pages);
        EXPECT_EQ(ScreenTap::FindShown("Tap To Continue"),
                  c.findsFirst ? pages.firstButton : pages.secondButton)
            << c.what;
    }
}

TEST(ScreenTapTest, FindsNothingWhenNoButtonSoNamedIsShown) {
    const Engine::TestWorld world;
    Engine::RectTransform::Create("Tap To Continue");  // on no canvas: nothing draws it
    Pages pages = TwoPages();
    // With the loose button above, three objects have the searched name, ruled out by a missing
    // canvas, an inactive page and an inactive button in turn.
    pages.first->gameObject()->SetActive(false);
    pages.secondButton->gameObject()->SetActive(false);
    EXPECT_EQ(ScreenTap::FindShown("Tap To Continue"), nullptr);
    EXPECT_EQ(ScreenTap::FindShown("Missing"), nullptr);
}

}  // namespace
}  // namespace Lumaris::Ironpact
