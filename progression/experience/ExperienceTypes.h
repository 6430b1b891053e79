#pragma once

namespace Lumaris::Ironpact {

// The experience records and components, for data files.
void RegisterExperienceTypes();

}  // namespace Lumaris::Ironpact
