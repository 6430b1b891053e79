#pragma once

namespace Lumaris {

// Makes the tween records known to asset files: the curve easings ("CustomEasingFunction") and the
// start-up module ("TweenInitModule"). Safe to call more than once.
void RegisterTweenTypes();

}  // namespace Lumaris
