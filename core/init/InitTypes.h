#pragma once

namespace Lumaris {

// Makes the start-up records (init settings, the initializer settings module) and the `Initializer`
// component known to asset files. Safe to call more than once.
void RegisterInitTypes();

}  // namespace Lumaris
