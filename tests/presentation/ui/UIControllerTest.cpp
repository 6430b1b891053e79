/*
 * Drives the controller's static interface against pages that write what happens to them into one
 * list of strings, so a test checks the order of calls by comparing whole lists. Pages go under
 * the UI root first; the controller is then added, initialised and told to initialise its pages.
 * The fixture's handlers for the two page events write into the same list as the pages, which puts
 * animations, events and callbacks on one time line. A page can also hold back its report, which
 * leaves it in the middle of a transition until the test ends that by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIWorld.h"
#include "engine/util/Format.h"
#include "presentation/ui/UIController.h"
#include "presentation/ui/UIPage.h"

namespace Lumaris {
namespace {

using Log = std::vector<std::string>;

// A page that logs the controller's calls with the state of its canvas and raycaster at that moment;
// it reports open and closed at once unless told to wait.
class RecordingPage : public UIPage {
public:
    RecordingPage(Log* events, bool reportsAtOnce) : log(events), atOnce(reportsAtOnce) {}

    void Init() override { Write("init"); }
    void PlayShowAnimation() override {
        Write("show");
        // When false, nothing announces the end of the animation, so the page stays in transition
        // until a test calls OnPageOpened or OnPageClosed itself.
        if (atOnce) {
            UIController::OnPageOpened(this);
        }
    }
    void PlayHideAnimation() override {
        Write("hide");
        if (atOnce) {
            UIController::OnPageClosed(this);
        }
    }
    void Write(const std::string& what) {
        log->push_back(Engine::Format("{0}:{1} canvas={2} raycaster={3}", name(), what,
                                      Canvas()->enabled() ? "on" : "off",
                                      GraphicRaycaster()->enabled() ? "on" : "off"));
    }

private:
    Log* log;
    bool atOnce;
};

// A second class with the same behaviour, needed because the controller keeps one page per class.
class OtherPage : public RecordingPage {
public:
    using RecordingPage::RecordingPage;
};

// Serves only as a type argument: no test puts it under the root, so looking it up must fail.
class NeverAddedPage : public RecordingPage {
public:
    using RecordingPage::RecordingPage;
};

class UIControllerTest : public UIWorld {
protected:
    void SetUp() override {
        // The events are static and the handlers capture this fixture, so both are cleared before
        // and after a test. A handler left behind would write into the list of a destroyed
        // fixture.
        UIController::PageOpened.Clear();
        UIController::PageClosed.Clear();
        UIController::PageOpened.Add([this](UIPage* page, std::type_index) { Record(page, "PageOpened"); });
        UIController::PageClosed.Add([this](UIPage* page, std::type_index) { Record(page, "PageClosed"); });
    }
    void TearDown() override {
        UIController::PageOpened.Clear();
        UIController::PageClosed.Clear();
    }
    void Record(UIPage* page, const char* event) { events.push_back(page->name() + ":" + event); }

    // Call it after the AddPage calls of the test. Emptying the list drops the init lines, so
    // expected lists start with the first action of the test itself.
    UIController* StartController() {
        UIController* controller = AddController();
        controller->Init();
        controller->InitPages();
        events.clear();
        return controller;
    }

    // Filled by the pages, through the pointer given to their constructors, and by Record.
    Log events;
};

TEST_F(UIControllerTest, ShowAndHideFollowTheFixedEventOrder) {
    RecordingPage* page = AddPage<RecordingPage>("Menu", &events, true);
    StartController();
    UIController::ShowPage<RecordingPage>();
    EXPECT_TRUE(UIController::IsDisplayed<RecordingPage>());
    UIController::HidePage<RecordingPage>([this] { events.push_back("callback"); });
    EXPECT_FALSE(page->IsPageDisplayed());
    // Both animations report from inside their own call, so all five lines are written before
    // HidePage returns. The callback comes last: handlers of PageClosed run before the code that
    // asked for the hiding goes on.
    const Log expected = {
        "Menu:show canvas=off raycaster=on",  // the show animation starts before the canvas is on
        "Menu:PageOpened",
        "Menu:hide canvas=on raycaster=off",  // no touches while hiding
        "Menu:PageClosed",
        "callback",
    };
    EXPECT_EQ(events, expected);
    // The hide line above was written with the canvas still on, so it is the closing that turns it
    // off.
    EXPECT_FALSE(page->Canvas()->enabled());
}

TEST_F(UIControllerTest, InitPagesInitialisesEachPageOnceAndHidesIt) {
    AddPage<RecordingPage>("Menu", &events, true);
    Engine::RectTransform::Create("Decoration", root);  // no page: ignored
    UIController* controller = AddController();
    controller->Init();
    controller->InitPages();
    // The canvas is still on during the page's own Init, so hiding comes after it. No PageClosed
    // line follows, so this first hiding raises no event.
    EXPECT_EQ(events, Log{"Menu:init canvas=on raycaster=on"});
    EXPECT_FALSE(UIController::GetPage<RecordingPage>()->Canvas()->enabled());
    EXPECT_FALSE(UIController::IsDisplayed<RecordingPage>());
}

TEST_F(UIControllerTest, TabletRuleIsStrictlyWiderThanNineBySixteen) {
    struct Case {
        float aspect;
        bool tablet;
        float match;
    };
    UIController* controller = AddController();
    // 9 / 16 is 0.5625, which a float holds exactly, so the first case tests true equality and not
    // a rounding error; 0.5626 lies just above the limit.
    for (const Case& c : {Case{0.5625f, false, 0.0f}, Case{0.5626f, true, 1.0f}, Case{0.75f, true, 1.0f},
                          Case{0.46f, false, 0.0f}}) {
        camera->SetAspect(c.aspect);
        controller->Init();
        EXPECT_EQ(UIController::IsTablet(), c.tablet) << c.aspect;
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.aspect;
        // Init runs four times on one controller here, so the static overlay is cleared between
        // the rounds.
        Overlay::Clear();
    }
}

TEST_F(UIControllerTest, DuplicatePageClassLogsOnceAndTheFirstWins) {
    RecordingPage* first = AddPage<RecordingPage>("First", &events, true);
    AddPage<RecordingPage>("Second", &events, true);
    StartController();
    // Pages are found by class and not by object name, so First and Second compete for a single
    // entry.
    EXPECT_EQ(UIController::GetPage<RecordingPage>(), first);
    EXPECT_EQ(UIController::Pages().size(), 1u);
    const auto errors = world.Log().Messages(Engine::LogType::Error);
    // ASSERT ends the test on a wrong count, since errors[0] must not be read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "[UI Controller] Page RecordingPage is already added to the UIController. Please remove the "
              "duplicate "
              "object to resolve this issue.");
}

TEST_F(UIControllerTest, HidingAPageThatIsNotShownCallsBackAtOnceAndShowTwicePlaysOnce) {
    AddPage<RecordingPage>("Menu", &events, false);
    StartController();
    int calls = 0;
    // The page was never shown, so no animation will end later and the callback has to run within
    // this call. The next call passes no callback, which must work too.
    UIController::HidePage<RecordingPage>([&calls] { ++calls; });
    UIController::HidePage<RecordingPage>();
    EXPECT_EQ(calls, 1);
    UIController::ShowPage<RecordingPage>();
    // The page has not reported itself open yet, but a show that is still running is enough to
    // make this second call do nothing.
    UIController::ShowPage<RecordingPage>();
    EXPECT_EQ(events, Log{"Menu:show canvas=off raycaster=on"});
}

TEST_F(UIControllerTest, TwoPagesHidingAtOnceEachKeepTheirCallback) {
    RecordingPage* menu = AddPage<RecordingPage>("Menu", &events, false);
    OtherPage* shop = AddPage<OtherPage>("Shop", &events, false);
    StartController();
    // Neither page reports by itself, so after the four calls two hides are pending at the same
    // time.
    UIController::ShowPage(menu);
    UIController::ShowPage(shop);
    UIController::HidePage<RecordingPage>([this] { events.push_back("menu closed"); });
    UIController::HidePage<OtherPage>([this] { events.push_back("shop closed"); });
    events.clear();
    // Closed in the reverse order of the hide calls. A single callback slot would lose one of the
    // two, and a queue would run "menu closed" after the shop's event.
    UIController::OnPageClosed(shop);
    UIController::OnPageClosed(menu);
    EXPECT_EQ(events, (Log{"Shop:PageClosed", "shop closed", "Menu:PageClosed", "menu closed"}));
}

TEST_F(UIControllerTest, DisablePageClosesWithoutTheHideAnimation) {
    AddPage<RecordingPage>("Menu", &events, true);
    StartController();
    UIController::ShowPage<RecordingPage>();
    events.clear();
    UIController::DisablePage<RecordingPage>();
    // PlayHideAnimation is where the page would call OnPageClosed, and it was not run, so here the
    // controller raises the event without the page's help.
    EXPECT_EQ(events, Log{"Menu:PageClosed"});
    EXPECT_FALSE(UIController::IsDisplayed<RecordingPage>());
}

TEST_F(UIControllerTest, PageMissingFromTheRegistryIsLoggedAndSkipped) {
    StartController();
    int calls = 0;
    UIController::ShowPage<NeverAddedPage>();
    // The callback is dropped for an unknown page, not run at once as it is for a known page that
    // is hidden.
    UIController::HidePage<NeverAddedPage>([&calls] { ++calls; });
    EXPECT_EQ(UIController::GetPage<NeverAddedPage>(), nullptr);
    EXPECT_FALSE(UIController::IsDisplayed<NeverAddedPage>());
    EXPECT_EQ(calls, 0);
    const auto errors = world.Log().Messages(Engine::LogType::Error);
    // Four calls above name the missing class, but only three errors are expected.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0],
              "[UI Controller] ShowPage: page NeverAddedPage is not registered in the UIController.");
}

// Off the axis, so a point behind the camera that were projected as it is would land mirrored on the
// other side of the screen centre.
TEST_F(UIControllerTest, FixUIElementToWorldPullsPointsBehindTheCameraInFront) {
    camera->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
    StartController();
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    // The target is 20 units behind the camera, and with the offset the point is (2, 1.5, -30).
    // Pulling it in front keeps x and y and replaces z by -10 + 1 = -9.
    target->transform()->SetPosition(Engine::Vector3(2.0f, 1.0f, -30.0f));
    const Engine::Vector3 behind =
        UIController::FixUIElementToWorld(target->transform(), Engine::Vector3(0.0f, 0.5f, 0.0f));
    // The result is a place on the screen, so its z is zero and carries no depth.
    EXPECT_FLOAT_EQ(behind.z, 0.0f);
    EXPECT_GT(behind.x, 360.0f) << "on the target's side of the centre";
    EXPECT_GT(behind.y, 640.0f);
    // Where the same point shows once pulled onto the plane one unit in front of the camera.
    const Engine::Vector3 pulled = camera->WorldToScreenPoint(Engine::Vector3(2.0f, 1.5f, -9.0f));
    EXPECT_NEAR(behind.x, pulled.x, 1e-2f);
    EXPECT_NEAR(behind.y, pulled.y, 1e-2f);
}

}  // namespace
}  // namespace Lumaris
