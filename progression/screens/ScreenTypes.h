#pragma once

namespace Lumaris::Ironpact {

// Registers the game's pages.
void RegisterScreenTypes();

}  // namespace Lumaris::Ironpact
