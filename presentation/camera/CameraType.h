#pragma once

namespace Lumaris::Ironpact {

// The views of the game scene: one virtual camera each.
enum class CameraType { Menu = 0, Main = 1 };

}  // namespace Lumaris::Ironpact
