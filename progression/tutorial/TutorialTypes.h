#pragma once

namespace Lumaris::Ironpact {

// The tutorial components, for templates and scenes.
void RegisterTutorialTypes();

}  // namespace Lumaris::Ironpact
