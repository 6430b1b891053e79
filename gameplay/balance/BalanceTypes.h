#pragma once

namespace Lumaris::Ironpact {

// Registers the balance controller component.
void RegisterBalanceTypes();

}  // namespace Lumaris::Ironpact
