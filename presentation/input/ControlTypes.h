#pragma once

namespace Lumaris {

// Makes the control records and components known to asset files: the start-up module
// ("ControlInitModule", as a record and as an entry of the init settings' module list), the glyph
// record ("GamepadData") and the UI components of the controls. Safe to call more than once.
void RegisterControlTypes();

}  // namespace Lumaris
