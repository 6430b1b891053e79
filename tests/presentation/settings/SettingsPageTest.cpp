#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "tests/presentation/settings/SettingsFixture.h"

namespace Lumaris {
namespace {

using Panel = SettingsPanelBuilder::Panel;

class SettingsPageTest : public SettingsFixture {
protected:
    SettingsPageTest() {
        Engine::Application::SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    ~SettingsPageTest() override { Engine::Application::SetUrlOpener(nullptr); }

    static float PanelHeight(const Panel& panel) { return panel.settings->panelRectTransform->sizeDelta().y; }

    std::vector<std::string> opened_;
};

constexpr float kRow = SettingsPanelBuilder::ELEMENT_HEIGHT;
constexpr float kPadding = SettingsPanelBuilder::CONTENT_PADDING;

TEST_F(SettingsPageTest, WithoutMonetizationThePrivacyAndTermsRowIsHiddenAndTakesNoRoom) {
    const Panel panel = BuildPanel();
    EXPECT_FALSE(panel.privacyButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel.termsButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel.linkGroup->IsGroupActive());
    panel.settings->RecalculatePanelSize();
    EXPECT_EQ(PanelHeight(panel), kPadding + 5 * kRow);  // four toggles and the help link
}

TEST_F(SettingsPageTest, WithMonetizationTheLinksShowAndOpenTheirPages) {
    MonetizationLinks::Set({true, "https://example.org/privacy", "https://example.org/terms"});
    const Panel panel = BuildPanel();
    ASSERT_TRUE(panel.linkGroup->IsGroupActive());
    panel.settings->RecalculatePanelSize();
    EXPECT_EQ(PanelHeight(panel), kPadding + 6 * kRow);  // and the row of two links

    panel.privacyButton->Button()->Press();
    panel.termsButton->Button()->Press();
    panel.linkButton->Button()->Press();
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms",
                                                 "https://example.org/help"}));
    EXPECT_EQ(PlayingSources(), 3);
}

TEST_F(SettingsPageTest, AnEmptyLinkIsHiddenAndAnAddressThatIsNoWebPageIsRefused) {
    MonetizationLinks::Set({true, "", "https://example.org/terms"});
    const Panel withoutHelp = BuildPanel("");
    EXPECT_FALSE(withoutHelp.linkButton->gameObject()->activeSelf());
    EXPECT_FALSE(withoutHelp.privacyButton->gameObject()->activeSelf());
    EXPECT_TRUE(withoutHelp.termsButton->gameObject()->activeSelf());

    const Panel unsafe = BuildPanel("file:///etc/passwd");
    unsafe.linkButton->Button()->Press();
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(world_.Log().Contains("Refused to open"));
}

TEST_F(SettingsPageTest, TheFrameRateSliderStartsAtTheDefaultAndRoundsHalvesToEven) {
    const Panel panel = BuildPanel();
    auto* slider = Engine::RectTransform::Create("FPS", panel.settings->contentRectTransform.Get())
                       ->gameObject()
                       ->AddComponent<Engine::Slider>();
    slider->SetRange(30.0f, 120.0f);
    panel.settings->fpsSlider = slider;
    panel.settings->dafaultFPS = 90;
    Engine::QualitySettings::SetVSyncCount(1);
    world_.Step();  // the page starts
    EXPECT_EQ(slider->value(), 90.0f);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 90);
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 0);

    struct Case {
        float value;
        int fps;
    };
    for (const Case& c : {Case{59.5f, 60}, Case{60.5f, 60}, Case{61.5f, 62}, Case{30.2f, 30}}) {
        slider->SetValue(c.value);
        EXPECT_EQ(Engine::Application::targetFrameRate(), c.fps) << c.value;
    }
}

TEST_F(SettingsPageTest, ATapOnTheDimmedBackgroundClosesThePageWithoutASound) {
    const Panel panel = BuildPanel();
    UIController::ShowPage<UISettings>();
    world_.StepSeconds(0.35);
    const int sounds = PlayingSources();

    Engine::Canvas::ForceUpdateCanvases();
    Engine::EventSystem* events = Engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    events->ProcessPointer(-1, {40.0f, 40.0f}, true, false);  // beside the panel
    events->ProcessPointer(-1, {40.0f, 40.0f}, false, true);
    world_.StepSeconds(0.35);
    EXPECT_FALSE(panel.settings->IsPageDisplayed());
    EXPECT_EQ(PlayingSources(), sounds);
}

TEST_F(SettingsPageTest, OpeningSlidesThePanelUpAndClosingSlidesItAway) {
    const Panel panel = BuildPanel();
    std::vector<std::string> events;
    const int opened =
        UIController::PageOpened.Add([&](UIPage*, std::type_index) { events.push_back("opened"); });
    const int closed =
        UIController::PageClosed.Add([&](UIPage*, std::type_index) { events.push_back("closed"); });
    Engine::RectTransform* slider = panel.settings->panelRectTransform.Get();
    Engine::Image* background = panel.settings->backgroundImage.Get();

    panel.openButton->Button()->Press();
    EXPECT_TRUE(panel.settings->IsPageDisplayed());
    EXPECT_EQ(slider->anchoredPosition().y, -UISettings::HIDDEN_OFFSET);
    EXPECT_EQ(background->color().a, 0.0f);
    EXPECT_EQ(PlayingSources(), 1);  // the open button's sound
    world_.StepSeconds(0.35);
    EXPECT_EQ(slider->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(background->color().a, 0.6f);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(panel.settings->Canvas()->enabled());
    EXPECT_TRUE(background->drawn());
    EXPECT_TRUE(panel.soundToggle->imageRef->drawn());

    panel.settings->closeButton->Press();
    world_.StepSeconds(0.35);
    EXPECT_EQ(slider->anchoredPosition().y, -UISettings::HIDDEN_OFFSET);
    EXPECT_EQ(background->color().a, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_FALSE(panel.settings->IsPageDisplayed());
    EXPECT_EQ(PlayingSources(), 2);  // and the close button's
    UIController::PageOpened.Remove(opened);
    UIController::PageClosed.Remove(closed);
}

}  // namespace
}  // namespace Lumaris
