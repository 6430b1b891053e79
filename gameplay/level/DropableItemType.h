#pragma once

namespace Lumaris::Ironpact {

enum class DropableItemType { None = -1, Currency = 0, WeaponCard = 1, Heal = 2 };

}  // namespace Lumaris::Ironpact
