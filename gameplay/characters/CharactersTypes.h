#pragma once

namespace Lumaris::Ironpact {

// Registers the characters database record and the characters controller component.
void RegisterCharactersTypes();

}  // namespace Lumaris::Ironpact
