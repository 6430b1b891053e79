/*
 * Checks presses on buttons that are box colliders in the 3D scene. A button writes its name into
 * a list when clicked, and the raycaster is called in two ways: with pointer data, where
 * OnPointerUp completes the click, and with a bare screen point, where the click follows by itself
 * a frame later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "presentation/ui/WorldSpaceButton.h"
#include "presentation/ui/WorldSpaceRaycaster.h"

namespace Lumaris {
namespace {

using Engine::Vector3;

class WorldSpaceButtonTest : public UIWorld {
protected:
    // A 2 x 2 x 2 button at `position` that logs its clicks.
    WorldSpaceButton* AddButton(const std::string& name, const Vector3& position) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(2.0f));
        // The name is captured by copy, since the parameter is gone by the time a click comes.
        object->AddComponent<Engine::Button>()->onClick.Add([this, name] { clicks.push_back(name); });
        return object->AddComponent<WorldSpaceButton>();
    }

    // The screen point over the world origin's line of sight (the camera looks down +z from z = -10).
    Engine::Vector2 Centre() const { return Engine::Vector2(360.0f, 640.0f); }

    WorldSpaceButtonTest() { camera->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f)); }

    std::vector<std::string> clicks;
};

TEST_F(WorldSpaceButtonTest, TheButtonNearerTheCameraOnTheRayIsPressed) {
    // The far button is created first, so taking the first one made would fail. The front faces
    // are 29 and 14 units from the camera.
    AddButton("Far", Vector3(0.0f, 0.0f, 20.0f));
    AddButton("Near", Vector3(0.0f, 0.0f, 5.0f));
    Engine::PointerEventData data;
    data.position = Centre();
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(data));
    WorldSpaceRaycaster::OnPointerUp(data);
    EXPECT_EQ(clicks, std::vector<std::string>{"Near"});
}

TEST_F(WorldSpaceButtonTest, MissesFarButtonsAndDisabledOnes) {
    WorldSpaceButton* beyond = AddButton("Beyond", Vector3(0.0f, 0.0f, 95.0f));  // front face at 104 units
    Engine::PointerEventData data;
    data.position = Centre();
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(data));
    // Brought closer, with its front face at 59 units, so that this miss is meant to come from the
    // disabled state and not from the distance.
    beyond->transform()->SetPosition(Vector3(0.0f, 0.0f, 50.0f));
    beyond->SetEnabled(false);
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(data));
    EXPECT_FALSE(WorldSpaceRaycaster::Raycast(Engine::Vector2(10.0f, 10.0f)));
}

TEST_F(WorldSpaceButtonTest, AScreenPointClicksOneFrameLater) {
    WorldSpaceButton* button = AddButton("Play", Vector3(0.0f));
    int extra = 0;
    const int token = button->AddOnClickListener([&extra] { ++extra; });
    EXPECT_TRUE(WorldSpaceRaycaster::Raycast(Centre()));
    // The hit selects the button at once, but the click waits for a frame, so the list is still
    // empty here.
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
    Step(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_EQ(extra, 1);
    button->RemoveOnClickListener(token);
    Step(2);  // the selection is cleared 0.2 s after the click
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace Lumaris
