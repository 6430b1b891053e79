#pragma once

namespace Lumaris {

// Makes the tween records known to asset files: the curve easings ("CustomEasingFunction") and the
// start-up module ("TweenInitModule", as a record and as an entry of the init settings' module list).
// Safe to call more than once.
void RegisterTweenTypes();

}  // namespace Lumaris
