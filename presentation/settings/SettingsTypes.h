#pragma once

namespace Lumaris {

// Makes the settings panel's components known to asset files. Safe to call more than once.
void RegisterSettingsTypes();

}  // namespace Lumaris
