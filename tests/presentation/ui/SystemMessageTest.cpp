/*
 * Checks the system message object, which shows short toasts and a loading panel through static
 * calls. Those calls go to a single live instance, so the tests build one, step a frame to let it
 * set itself up and then read its parts directly. The last part of the behaviour is how the two
 * panels exclude each other: a toast is refused while the loading panel is up.
 */
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "presentation/ui/SystemMessage.h"
#include "presentation/ui/UIExtensions.h"

namespace Lumaris {
namespace {

// A system message object: a toast panel with its text, and a loading panel with an icon and a text.
class SystemMessageTest : public UIWorld {
protected:
    // Builds the hierarchy by hand and fills in the references before any frame runs. A test steps
    // once after this, before it uses the static calls.
    SystemMessage* Build(const std::string& name) {
        Engine::RectTransform* top = Engine::RectTransform::Create(name);
        top->gameObject()->AddComponent<Engine::Canvas>();
        top->gameObject()->AddComponent<Engine::CanvasScaler>();
        top->gameObject()->AddComponent<Engine::GraphicRaycaster>();
        auto* message = top->gameObject()->AddComponent<SystemMessage>();
        Engine::RectTransform* toast = Engine::RectTransform::Create("Toast", top);
        message->messagePanelRectTransform = toast;
        message->messageText =
            Engine::RectTransform::Create("Text", toast)->gameObject()->AddComponent<Engine::Text>();
        Engine::RectTransform* loading = Engine::RectTransform::Create("Loading", top);
        message->loadingPanelObject = loading->gameObject();
        message->loadingStatusText =
            Engine::RectTransform::Create("Status", loading)->gameObject()->AddComponent<Engine::Text>();
        message->loadingIconRectTransform = Engine::RectTransform::Create("Icon", loading);
        return message;
    }

    void TearDown() override {
        // The instance is static and would be seen by the next test, one of which needs there to
        // be none. Destroy takes effect with the frame, hence the Step.
        if (SystemMessage* live = SystemMessage::Instance()) {
            Engine::Destroy(live->gameObject());
            Step();
        }
    }

    bool ToastShown(const SystemMessage* message) const {
        return message->messagePanelRectTransform->gameObject()->activeSelf();
    }
    float ToastAlpha(const SystemMessage* message) const {
        // Build adds no CanvasGroup to the toast, so this needs an instance that has already been
        // set up.
        return message->messagePanelRectTransform->GetComponent<Engine::CanvasGroup>()->alpha();
    }
};

TEST_F(SystemMessageTest, BeforeStartUpAMessageIsOnlyLogged) {
    // With no instance the text still reaches the log, and one error says why it was not shown.
    // Comparing whole lists also proves that nothing else was logged at either level.
    SystemMessage::ShowMessage("Network error. Please try again later", 1.0f);
    EXPECT_EQ(world.Log().Messages(Engine::LogType::Log),
              std::vector<std::string>{"[System Message]: Network error. Please try again later"});
    EXPECT_EQ(world.Log().Messages(Engine::LogType::Error),
              std::vector<std::string>{
                  "[System Message]: ShowMessage() method has called, but module isn't initialized!"});
    SystemMessage::ShowLoadingPanel();  // ignored silently
}

TEST_F(SystemMessageTest, ToastFadesOutAfterItsTimeAndASecondInstanceStaysPassive) {
    SystemMessage* message = Build("System Message");
    Step();
    SystemMessage* second = Build("Second");
    Step();
    EXPECT_EQ(SystemMessage::Instance(), message);
    EXPECT_FALSE(ToastShown(message));
    // Setting up hides the toast, so a toast that is still visible shows that the second instance
    // was left alone.
    EXPECT_TRUE(ToastShown(second));  // never set up

    SystemMessage::ShowMessage("Network error. Please try again later", 1.0f);
    EXPECT_EQ(message->messageText->text(), "Network error. Please try again later");
    EXPECT_TRUE(ToastShown(message));
    // Four frames are the full second of display, and the toast is still opaque at the end of it.
    // The fade comes on top of that time and is over within three more frames.
    Step(4);
    EXPECT_FLOAT_EQ(ToastAlpha(message), 1.0f);
    Step(3);
    EXPECT_FALSE(ToastShown(message));
}

TEST_F(SystemMessageTest, TappingTheToastFadesItAtOnce) {
    SystemMessage* message = Build("System Message");
    Step();
    // Ten seconds are far longer than the frames stepped here, so the fade can only come from the
    // tap.
    SystemMessage::ShowMessage("Hello", 10.0f);
    Engine::PointerEventData tap;
    // The click goes to the text's own object, not to the panel around it.
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        message->messageText->gameObject(), tap, &Engine::IPointerClickHandler::OnPointerClick);
    Step(1);
    EXPECT_LT(ToastAlpha(message), 1.0f);
    Step(1);
    EXPECT_FALSE(ToastShown(message));
}

TEST_F(SystemMessageTest, LoadingPanelRefusesToastsAndSpinsClockwise) {
    SystemMessage* message = Build("System Message");
    Step();
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage("Loading ad..");
    EXPECT_EQ(message->loadingStatusText->text(), "Loading ad..");
    // Must leave the toast hidden. Once the loading panel is gone, a new call shows one again.
    SystemMessage::ShowMessage("dropped", 1.0f);
    EXPECT_FALSE(ToastShown(message));
    Step(2);
    // Clockwise is a negative turn about z. Two frames give -25 degrees, which reads as 335 in the
    // range from 0 to 360.
    EXPECT_NEAR(message->loadingIconRectTransform->transform()->localEulerAngles().z, 360.0f - 25.0f, 1e-3f);
    SystemMessage::HideLoadingPanel();
    EXPECT_FALSE(message->loadingPanelObject->activeSelf());
    SystemMessage::ShowMessage("shown", 1.0f);
    EXPECT_TRUE(ToastShown(message));
}

}  // namespace
}  // namespace Lumaris
