#pragma once

namespace Lumaris::Ironpact {
void RegisterUpgradePagesTypes();
}  // namespace Lumaris::Ironpact
