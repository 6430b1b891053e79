#pragma once

namespace Lumaris {

// Registers the skin components. Skin categories are record kinds of their own, registered by whoever
// defines them, with AbstractSkinDatabase as their base.
void RegisterSkinsTypes();

}  // namespace Lumaris
